/*
 * Supplies the wording of a run as constant lists, built once at start-up and only read
 * afterwards; there is no logic here. An entry's position stands for its language, so a reader
 * takes the same index from each list it combines, for instance the top and bottom lines of the
 * result banner. An entry left out or added in the middle would shift the later languages by one.
 * Some texts hold colour tags, line breaks or a placeholder, which a translation has to keep.
 */
#include "locale/all_languages.h"

// Texts shown during a run and in its boxes. Order in every list: EN, RU, FR, DE, ES, PT, SA, JP, KR, CN, VN.

// The result banner shows a top and a bottom line; each language splits its phrase in its own word
// order, so the top line of "BONUS ROAD" is "ROUTE" in French.
const std::vector<std::string> AllLanguages::playBonus = {
    "BONUS", "БОНУСНАЯ", "ROUTE", "BONUS", "RUTA", "ESTRADA", "طريق", "ボーナス", "보너스", "奖励", "ĐƯỜNG",
};

// Bottom line for playBonus at the same index: 0 gives "BONUS" over "ROAD", 4 gives "RUTA" over
// "BONUS". Translate the two lists as a pair, since changing the word order in one alone would
// repeat one word and lose the other.
const std::vector<std::string> AllLanguages::playRoad = {
    "ROAD", "ДОРОГА", "BONUS", "STRECKE", "BONUS", "BÔNUS", "المكافأة", "ロード", "로드", "赛道", "THƯỞNG",
};

// Completed by playWinDown. Part of the verb may sit up here: index 3 reads "DU HAST" over
// "GEWONNEN", so an entry makes sense only with its partner.
const std::vector<std::string> AllLanguages::playWinTop = {
    "YOU", "ТЫ", "VOUS AVEZ", "DU HAST", "HAS", "VOCÊ", "لقد", "あなたの", "당신의", "你", "BẠN",
};

// Holds the same entries as playWinTop but is a list of its own, so a language whose losing phrase
// starts differently can change here without touching the winning one.
const std::vector<std::string> AllLanguages::playLoseTop = {
    "YOU", "ТЫ", "VOUS AVEZ", "DU HAST", "HAS", "VOCÊ", "لقد", "あなたの", "당신의", "你", "BẠN",
};

// Each entry takes the form that follows its top line: index 2 is the participle "GAGNÉ" after
// "VOUS AVEZ", not a noun such as "VICTOIRE".
const std::vector<std::string> AllLanguages::playWinDown = {
    "WIN", "ПОБЕДИЛ", "GAGNÉ", "GEWONNEN", "GANADO", "VENCEU", "فزت", "勝ち", "승리", "赢了", "THẮNG",
};

// Pairs with playLoseTop in the same way; index 4 reads "HAS" over "PERDIDO".
const std::vector<std::string> AllLanguages::playLoseDown = {
    "LOSE", "ПРОИГРАЛ", "PERDU", "VERLOREN", "PERDIDO", "PERDEU", "خسرت", "負け", "패배", "输了", "THUA",
};

// The whole result in one string, which is not the two banner lines joined: index 2 is "VICTOIRE"
// here but "VOUS AVEZ" over "GAGNÉ" there.
const std::vector<std::string> AllLanguages::playYouWin = {
    "YOU WIN", "ПОБЕДА", "VICTOIRE", "GEWONNEN", "GANASTE", "VOCÊ VENCEU", "لقد فزت", "あなたの勝ち", "승리",
    "你赢了", "BẠN THẮNG",
};

// Also complete in itself: index 4 is "PERDISTE", where the banner pair gives "HAS" over
// "PERDIDO".
const std::vector<std::string> AllLanguages::playYouLose = {
    "YOU LOSE", "ПОРАЖЕНИЕ", "DÉFAITE", "VERLOREN", "PERDISTE", "VOCÊ PERDEU", "لقد خسرت", "あなたの負け",
    "패배", "你输了", "BẠN THUA",
};

// Follows "+" and the amount.
const std::vector<std::string> AllLanguages::playCoins = {
    "coins", "монет", "pièces", "Münzen", "monedas", "moedas", "عملة", "コイン", "코인", "金币", "xu",
};

// The race view puts the number in place of the ASCII "?", so every entry keeps exactly one.
const std::vector<std::string> AllLanguages::playWinXTimes = {
    "WIN ? TIMES", "ПОБЕДИ ? РАЗ", "GAGNEZ ? FOIS", "? MAL GEWINNEN", "GANA ? VECES", "VENÇA ? VEZES",
    "فُز ? مرة", "?回勝利", "?회 승리", "获胜?次", "THẮNG ? LẦN",
};

// A noun that stands alone, so playBonus can't serve in its place: at index 1 that list has the
// adjective "БОНУСНАЯ", and at index 2 it has "ROUTE".
const std::vector<std::string> AllLanguages::playBonusTitle = {
    "BONUS", "БОНУС", "BONUS", "BONUS", "PREMIO", "BÔNUS", "مكافأة", "ボーナス", "보너스", "奖励", "THƯỞNG",
};

const std::vector<std::string> AllLanguages::playBonusButton = {
    "OKAY", "ОК", "OK", "OK", "OK", "OK", "حسنًا", "OK", "확인", "好的", "ĐỒNG Ý",
};

// The amount 5000 and the name Outspace SL are written into each entry, not filled in, so a change
// to either has to be made in all eleven. Adjacent literals without a comma between them join into
// one entry; a comma at such a break would split the text and shift the languages after it. A
// space needed at the join sits at the end of the first literal.
const std::vector<std::string> AllLanguages::playBonusContent = {
    "You get <color=orange>5000</color> coins and unlock the <color=green>Outspace SL</color> for the first "
    "time play.",
    "За первую игру ты получаешь <color=orange>5000</color> монет и открываешь "
    "<color=green>Outspace SL</color>.",
    "Pour votre première partie, vous recevez <color=orange>5000</color> pièces et débloquez la planche "
    "<color=green>Outspace SL</color>.",
    "Für dein erstes Spiel bekommst du <color=orange>5000</color> Münzen und schaltest das "
    "<color=green>Outspace SL</color> frei.",
    "En tu primera partida recibes <color=orange>5000</color> monedas y desbloqueas el "
    "<color=green>Outspace SL</color>.",
    "Na sua primeira partida, você ganha <color=orange>5000</color> moedas e desbloqueia o "
    "<color=green>Outspace SL</color>.",
    "في أول لعبة لك تحصل على <color=orange>5000</color> عملة وتفتح لوح <color=green>Outspace SL</color>.",
    "初めてのプレイで<color=orange>5000</color>コインを獲得し、<color=green>Outspace SL</color>が"
    "アンロックされます。",
    "첫 플레이 보상으로 <color=orange>5000</color> 코인을 받고 <color=green>Outspace SL</color>을 잠금 "
    "해제합니다.",
    "首次游戏即可获得<color=orange>5000</color>金币，并解锁<color=green>Outspace SL</color>。",
    "Lần chơi đầu tiên, bạn nhận được <color=orange>5000</color> xu và mở khóa "
    "<color=green>Outspace SL</color>.",
};

// Names the best score itself; the announcement that it was just beaten is otherNewHighScore.
const std::vector<std::string> AllLanguages::playHighScore = {
    "HIGH SCORE", "РЕКОРД", "RECORD", "HIGHSCORE", "RÉCORD", "RECORDE", "أعلى نتيجة", "ハイスコア", "최고 점수",
    "最高分", "ĐIỂM CAO NHẤT",
};

// The four swipe lists differ only in direction, so a change of wording for one language, such as
// "Balayez vers" at index 2, belongs in all four.
const std::vector<std::string> AllLanguages::playSwipeLeft = {
    "Swipe left", "Проведи влево", "Balayez vers la gauche", "Nach links wischen", "Desliza a la izquierda",
    "Deslize para a esquerda", "اسحب لليسار", "左にスワイプ", "왼쪽으로 스와이프", "向左滑动", "Vuốt sang trái",
};

const std::vector<std::string> AllLanguages::playSwipeRight = {
    "Swipe right", "Проведи вправо", "Balayez vers la droite", "Nach rechts wischen", "Desliza a la derecha",
    "Deslize para a direita", "اسحب لليمين", "右にスワイプ", "오른쪽으로 스와이프", "向右滑动", "Vuốt sang phải",
};

const std::vector<std::string> AllLanguages::playSwipeUp = {
    "Swipe up", "Проведи вверх", "Balayez vers le haut", "Nach oben wischen", "Desliza hacia arriba",
    "Deslize para cima", "اسحب للأعلى", "上にスワイプ", "위로 스와이프", "向上滑动", "Vuốt lên",
};

const std::vector<std::string> AllLanguages::playSwipeDown = {
    "Swipe down", "Проведи вниз", "Balayez vers le bas", "Nach unten wischen", "Desliza hacia abajo",
    "Deslize para baixo", "اسحب للأسفل", "下にスワイプ", "아래로 스와이프", "向下滑动", "Vuốt xuống",
};

// The colour tag wraps just the board's name and is closed within the entry. Each language breaks
// the line where its own phrase allows: index 0 breaks before "use", index 3 right before the tag.
const std::vector<std::string> AllLanguages::playUseHoverboard = {
    "Double tap to\nuse <color=lime>HOVERBOARD</color>",
    "Нажми дважды,\nчтобы встать на <color=lime>ХОВЕРБОРД</color>",
    "Touchez deux fois pour\nutiliser le <color=lime>HOVERBOARD</color>",
    "Doppelt tippen, um das\n<color=lime>HOVERBOARD</color> zu nutzen",
    "Toca dos veces para\nusar el <color=lime>HOVERBOARD</color>",
    "Toque duas vezes para\nusar o <color=lime>HOVERBOARD</color>",
    "انقر مرتين\nلاستخدام <color=lime>اللوح الطائر</color>",
    "ダブルタップで\n<color=lime>ホバーボード</color>を使おう",
    "두 번 탭하여\n<color=lime>호버보드</color> 사용",
    "双击屏幕\n使用<color=lime>悬浮滑板</color>",
    "Chạm hai lần để\ndùng <color=lime>VÁN BAY</color>",
};

// The coloured name stays on the first line and the button hint on the second. Keep the name the
// same word as in shopHoverbike, so the player can recognise the item in the shop.
const std::vector<std::string> AllLanguages::playUseHoverbike = {
    "To use <color=lime>HOVERBIKE</color>\nTap the button with the icon",
    "Чтобы сесть на <color=lime>ХОВЕРБАЙК</color>,\nнажми кнопку со значком",
    "Pour utiliser le <color=lime>HOVERBIKE</color>,\ntouchez le bouton avec l'icône",
    "Um das <color=lime>HOVERBIKE</color> zu nutzen,\ntippe auf den Button mit dem Symbol",
    "Para usar la <color=lime>HOVERBIKE</color>,\ntoca el botón con el icono",
    "Para usar a <color=lime>HOVERBIKE</color>,\ntoque no botão com o ícone",
    "لاستخدام <color=lime>الدراجة الطائرة</color>\nانقر على الزر الذي يحمل الأيقونة",
    "<color=lime>ホバーバイク</color>を使うには\nアイコンのボタンをタップ",
    "<color=lime>호버바이크</color>를 사용하려면\n아이콘 버튼을 탭하세요",
    "要使用<color=lime>悬浮摩托</color>\n请点击带图标的按钮",
    "Để dùng <color=lime>XE BAY</color>\nhãy chạm vào nút có biểu tượng",
};

const std::vector<std::string> AllLanguages::playBeginMove = {
    "Gorgeous moves!\n<color=lime>Let's GO!</color>",
    "Отличные движения!\n<color=lime>Вперёд!</color>",
    "Superbes mouvements\u00a0!\n<color=lime>C'est parti\u00a0!</color>",
    "Starke Moves!\n<color=lime>Los geht's!</color>",
    "¡Movimientos geniales!\n<color=lime>¡VAMOS!</color>",
    "Movimentos incríveis!\n<color=lime>VAMOS LÁ!</color>",
    "حركات رائعة!\n<color=lime>هيا بنا!</color>",
    "見事な動き！\n<color=lime>さあ行こう！</color>",
    "멋진 움직임이에요!\n<color=lime>출발!</color>",
    "动作漂亮！\n<color=lime>出发吧！</color>",
    "Di chuyển tuyệt vời!\n<color=lime>Bắt đầu nào!</color>",
};

const std::vector<std::string> AllLanguages::playSaveMe = {
    "Save me!", "Спаси меня!", "Sauvez-moi\u00a0!", "Rette mich!", "¡Sálvame!", "Me salve!", "أنقذني!",
    "助けて！", "구해 줘!", "救救我！", "Cứu tôi với!",
};

const std::vector<std::string> AllLanguages::playSetting = {
    "SETTINGS", "НАСТРОЙКИ", "PARAMÈTRES", "EINSTELLUNGEN", "AJUSTES", "CONFIGURAÇÕES", "الإعدادات", "設定",
    "설정", "设置", "CÀI ĐẶT",
};

// Names the place the player returns to, not always as "home": index 3 is "MENÜ" while index 2 is
// "ACCUEIL".
const std::vector<std::string> AllLanguages::playGoHome = {
    "HOME", "В МЕНЮ", "ACCUEIL", "MENÜ", "INICIO", "INÍCIO", "الرئيسية", "ホーム", "홈", "主页", "TRANG CHỦ",
};

// Shown above the count-down number.
const std::vector<std::string> AllLanguages::playStartIn = {
    "Resume in", "Продолжение через", "Reprise dans", "Weiter in", "Reanudar en", "Retomando em",
    "الاستئناف خلال", "再開まで", "재개까지", "即将继续", "Tiếp tục sau",
};

// Followed by a space and the number of keys.
const std::vector<std::string> AllLanguages::playKeyNeed = {
    "NEED KEYS:", "НУЖНО КЛЮЧЕЙ:", "CLÉS REQUISES\u00a0:", "BENÖTIGTE SCHLÜSSEL:", "LLAVES NECESARIAS:",
    "CHAVES NECESSÁRIAS:", "المفاتيح المطلوبة:", "必要なカギ：", "필요한 열쇠:", "所需钥匙：", "CẦN CHÌA KHÓA:",
};
