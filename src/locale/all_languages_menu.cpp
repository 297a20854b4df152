/*
 * Defines the captions, notes and messages of the main page as parallel lists, where one language
 * index picks the matching entry from any list. Most entries are plain literals; the invite notes
 * and two of the share texts are put together from shared constants, so the reward and the game
 * name are not typed out in each sentence. The vectors are filled during static initialization, so
 * static initializers in another source file can't count on them. Their length is not checked by
 * the compiler, so a new language has to be added at the same position in every list.
 */
#include "locale/all_languages.h"

// Texts of the main page and its boxes. Order in every list: EN, RU, FR, DE, ES, PT, SA, JP, KR, CN, VN.

namespace {

// The invite note carries the per-friend reward in the middle of the sentence.
std::string withInviteCoins(const char* before, const char* after) {
    // std::to_string returns a std::string, which is what lets the two plain literals be joined
    // around it. Nothing is inserted at the joints, so each half must carry its own spaces. With a
    // reward of 100, the English halves would give "(100 coins/ friend)".
    return before + std::to_string(AllLanguages::kCoinBonusInvite) + after;
}

}  // namespace

// The dots are three plain full stops inside the text, so code that animates or adds dots would
// have to remove these first.
const std::vector<std::string> AllLanguages::menuWaitMoment = {
    "Loading...", "Загрузка...", "Chargement...", "Wird geladen...", "Cargando...", "Carregando...",
    "جارٍ التحميل...", "読み込み中...", "로딩 중...", "加载中...", "Đang tải...",
};

const std::vector<std::string> AllLanguages::menuTapToPlay = {
    "Tap to play", "Нажми, чтобы играть", "Touchez pour jouer", "Tippen zum Spielen", "Toca para jugar",
    "Toque para jogar", "انقر للعب", "タップしてプレイ", "탭하여 플레이", "点击开始游戏", "Chạm để chơi",
};

const std::vector<std::string> AllLanguages::menuGetFree = {
    "Get free Keys, Hoverboard",
    "Бесплатные ключи и ховерборды",
    "Clés et hoverboards gratuits",
    "Gratis Schlüssel und Hoverboards",
    "Llaves y hoverboards gratis",
    "Chaves e hoverboards grátis",
    "احصل على مفاتيح وألواح طائرة مجانًا",
    "無料でカギとホバーボードをゲット",
    "무료 열쇠, 호버보드 받기",
    "免费获取钥匙和悬浮滑板",
    "Nhận Chìa khóa, Ván bay miễn phí",
};

// French, Spanish and Portuguese use masculine participles here and in menuOff ("Activé",
// "Activado", "Ligado"). They stand alone as a switch state and would need another ending if
// placed in a sentence after a feminine noun.
const std::vector<std::string> AllLanguages::menuOn = {
    "On", "Вкл", "Activé", "An", "Activado", "Ligado", "تشغيل", "オン", "켜기", "开", "Bật",
};

const std::vector<std::string> AllLanguages::menuOff = {
    "Off", "Выкл", "Désactivé", "Aus", "Desactivado", "Desligado", "إيقاف", "オフ", "끄기", "关", "Tắt",
};

// Low, medium and high are masculine in Russian, French, Spanish and Portuguese, which agrees with
// the word for "level" in menuLevelEffect. Beside a feminine word such as the Russian one in
// menuSensitivity they would be in the wrong gender.
const std::vector<std::string> AllLanguages::menuLow = {
    "Low", "Низкий", "Faible", "Niedrig", "Bajo", "Baixo", "منخفض", "低", "낮음", "低", "Thấp",
};

// Japanese and Chinese share the same character in this list, as they do in menuLow and menuHigh,
// so a text can't be traced back to its language. Keep the index, not the string, when a setting
// has to be remembered.
const std::vector<std::string> AllLanguages::menuMedium = {
    "Medium", "Средний", "Moyen", "Mittel", "Medio", "Médio", "متوسط", "中", "중간", "中", "Trung bình",
};

const std::vector<std::string> AllLanguages::menuHigh = {
    "High", "Высокий", "Élevé", "Hoch", "Alto", "Alto", "مرتفع", "高", "높음", "高", "Cao",
};

const std::vector<std::string> AllLanguages::menuFriend = {
    "Friend", "Друзья", "Amis", "Freunde", "Amigos", "Amigos", "الأصدقاء", "フレンド", "친구", "好友", "Bạn bè",
};

const std::vector<std::string> AllLanguages::menuCountry = {
    "Country", "Страна", "Pays", "Land", "País", "País", "الدولة", "国", "국가", "国家", "Quốc gia",
};

// Bound by the rule stated at menuCancel: a new wording here has to differ from all eleven entries
// there, not just the one in its own language. Repeats inside one list do no harm, as with
// "Cancelar", which stands for both Spanish and Portuguese in menuCancel.
const std::vector<std::string> AllLanguages::menuApply = {
    "Apply", "Принять", "Accepter", "Annehmen", "Aceptar", "Aceitar", "قبول", "受ける", "수락", "接受", "Nhận",
};

// The missions box tells its two states apart by comparing against every entry here, so no entry
// may equal any entry of menuApply.
const std::vector<std::string> AllLanguages::menuCancel = {
    "Cancel", "Отменить", "Annuler", "Abbrechen", "Cancelar", "Cancelar", "إلغاء", "キャンセル", "취소",
    "取消", "Hủy",
};

const std::vector<std::string> AllLanguages::menuUpVideo = {
    "SHARE VIDEO", "ПОДЕЛИТЬСЯ ВИДЕО", "PARTAGER LA VIDÉO", "VIDEO TEILEN", "COMPARTIR VIDEO",
    "COMPARTILHAR VÍDEO", "مشاركة الفيديو", "動画をシェア", "영상 공유", "分享视频", "CHIA SẺ VIDEO",
};

// The French entry equals the English one because the word is the same, as with the German
// "CHALLENGE" below. A check for untranslated text that compares entries with English would report
// these wrongly.
const std::vector<std::string> AllLanguages::menuMissions = {
    "MISSIONS", "ЗАДАНИЯ", "MISSIONS", "MISSIONEN", "MISIONES", "MISSÕES", "المهام", "ミッション", "미션",
    "任务", "NHIỆM VỤ",
};

const std::vector<std::string> AllLanguages::menuChallenge = {
    "CHALLENGE", "ИСПЫТАНИЕ", "DÉFI", "CHALLENGE", "DESAFÍO", "DESAFIO", "التحدي", "チャレンジ", "도전",
    "挑战", "THỬ THÁCH",
};

// Sentence case, unlike the capitals of menuMissions. Case is part of the stored text; a byte-wise
// toupper would leave the accented, Cyrillic and Vietnamese letters of a UTF-8 string unchanged.
const std::vector<std::string> AllLanguages::menuTitleMissions = {
    "Collect items", "Собери предметы", "Collectez des objets", "Sammle Gegenstände", "Recoge objetos",
    "Colete itens", "اجمع العناصر", "アイテムを集めよう", "아이템 모으기", "收集道具", "Thu thập vật phẩm",
};

const std::vector<std::string> AllLanguages::menuTitleChallenge = {
    "Collect letters", "Собери буквы", "Collectez des lettres", "Sammle Buchstaben", "Recoge letras",
    "Colete letras", "اجمع الحروف", "文字を集めよう", "글자 모으기", "收集字母", "Thu thập chữ cái",
};

const std::vector<std::string> AllLanguages::menuNoMissions = {
    "No missions", "Нет заданий", "Aucune mission", "Keine Missionen", "No hay misiones", "Nenhuma missão",
    "لا توجد مهام", "ミッションはありません", "미션 없음", "暂无任务", "Không có nhiệm vụ",
};

const std::vector<std::string> AllLanguages::menuNoChallenge = {
    "No challenge", "Нет испытаний", "Aucun défi", "Keine Challenge", "No hay desafíos", "Nenhum desafio",
    "لا توجد تحديات", "チャレンジはありません", "도전 없음", "暂无挑战", "Không có thử thách",
};

// Neighbouring literals without a comma are joined into one entry. A stray comma inside a sentence
// would make a twelfth entry and shift every later language, and a missing comma between sentences
// would merge two of them. The first piece of a split sentence ends with a space, except in
// Japanese, which is written without spaces. The wording points to a gift shown above, so it only
// makes sense below a picture of the reward.
const std::vector<std::string> AllLanguages::menuNoteMissions = {
    "While running, you will see different items on your way. Pick them up, if you collect the neccessary "
    "number, you will be rewarded with the gift as shown above.",
    "Во время забега на пути будут попадаться разные предметы. Собирай их: набери нужное количество и "
    "получи подарок, показанный выше.",
    "Pendant la course, vous verrez différents objets sur votre chemin. Ramassez-les\u00a0: si vous en "
    "collectez le nombre requis, vous recevrez le cadeau indiqué ci-dessus.",
    "Beim Laufen siehst du verschiedene Gegenstände auf deinem Weg. Sammle sie ein: Wenn du die nötige "
    "Anzahl erreichst, bekommst du das oben gezeigte Geschenk.",
    "Mientras corres, verás distintos objetos en tu camino. Recógelos: si reúnes la cantidad necesaria, "
    "recibirás el regalo que se muestra arriba.",
    "Durante a corrida, você verá vários itens pelo caminho. Pegue-os: se coletar a quantidade necessária, "
    "você ganhará o presente mostrado acima.",
    "أثناء الجري سترى عناصر مختلفة في طريقك. اجمعها، وإذا جمعت العدد المطلوب فستحصل على الهدية الموضحة "
    "أعلاه.",
    "走っていると、道にいろいろなアイテムが現れます。拾い集めて必要な数がそろうと、上に表示された"
    "プレゼントがもらえます。",
    "달리는 동안 길 위에서 다양한 아이템을 만나게 됩니다. 아이템을 주워 필요한 개수를 모으면 위에 "
    "표시된 선물을 받을 수 있습니다.",
    "奔跑时，你会在路上看到各种道具。把它们捡起来，收集到所需数量后，即可获得上方显示的礼物。",
    "Khi chạy, bạn sẽ thấy nhiều vật phẩm khác nhau trên đường. Hãy nhặt chúng, nếu thu thập đủ số lượng "
    "cần thiết, bạn sẽ nhận được phần quà như hình trên.",
};

// Refers to the word above, so it has to be placed below the letters to collect. Unlike
// menuNoteMissions it promises a random gift, so the text doesn't depend on a particular reward
// being displayed.
const std::vector<std::string> AllLanguages::menuNoteChallenge = {
    "While running, you will see the alphabet shown on the road. Pick them up, if you collect the full "
    "letters in the word above, you will be rewarded with a random gift.",
    "Во время забега на дороге будут появляться буквы. Собирай их: собери все буквы слова, показанного "
    "выше, и получи случайный подарок.",
    "Pendant la course, des lettres apparaîtront sur la route. Ramassez-les\u00a0: si vous réunissez "
    "toutes les lettres du mot ci-dessus, vous recevrez un cadeau surprise.",
    "Beim Laufen erscheinen Buchstaben auf der Straße. Sammle sie ein: Wenn du alle Buchstaben des Wortes "
    "oben hast, bekommst du ein zufälliges Geschenk.",
    "Mientras corres, verás letras en la carretera. Recógelas: si reúnes todas las letras de la palabra de "
    "arriba, recibirás un regalo al azar.",
    "Durante a corrida, você verá letras na pista. Pegue-as: se juntar todas as letras da palavra acima, "
    "você ganhará um presente aleatório.",
    "أثناء الجري سترى حروفًا على الطريق. اجمعها، وإذا أكملت جميع حروف الكلمة أعلاه فستحصل على هدية "
    "عشوائية.",
    "走っていると、道に文字が現れます。拾い集めて上の単語の文字をすべてそろえると、ランダムな"
    "プレゼントがもらえます。",
    "달리는 동안 길 위에 알파벳이 나타납니다. 알파벳을 주워 위 단어의 글자를 모두 모으면 무작위 "
    "선물을 받을 수 있습니다.",
    "奔跑时，你会在路上看到字母。把它们捡起来，集齐上方单词的所有字母，即可获得一份随机礼物。",
    "Khi chạy, bạn sẽ thấy các chữ cái xuất hiện trên đường. Hãy nhặt chúng, nếu thu thập đủ các chữ cái "
    "của từ ở trên, bạn sẽ nhận được một phần quà ngẫu nhiên.",
};

// Several entries are free renderings: Russian says "records", and French, German and Japanese say
// "ranking". Translate a new language from the idea of a leaderboard rather than from the English
// words.
const std::vector<std::string> AllLanguages::menuTopRun = {
    "TOP RUN", "РЕКОРДЫ", "CLASSEMENT", "RANGLISTE", "RÉCORDS", "RECORDES", "الأفضل", "ランキング", "랭킹",
    "排行榜", "XẾP HẠNG",
};

// Vietnamese uses the same words here as in AllLanguages::heroCharacters; a change to one should
// be matched in the other to keep the terms consistent.
const std::vector<std::string> AllLanguages::menuHero = {
    "HERO", "ГЕРОЙ", "HÉROS", "HELD", "HÉROE", "HERÓI", "البطل", "ヒーロー", "영웅", "英雄", "NHÂN VẬT",
};

const std::vector<std::string> AllLanguages::menuShop = {
    "SHOP", "МАГАЗИН", "BOUTIQUE", "SHOP", "TIENDA", "LOJA", "المتجر", "ショップ", "상점", "商店", "CỬA HÀNG",
};

// German and Portuguese keep the English word, so these equal entries are finished translations.
// The same goes for the German "SHOP" in menuShop.
const std::vector<std::string> AllLanguages::menuOnline = {
    "ONLINE", "ОНЛАЙН", "EN LIGNE", "ONLINE", "EN LÍNEA", "ONLINE", "أونلاين", "オンライン", "온라인", "在线",
    "TRỰC TUYẾN",
};

// A single short word, where menuTapToPlay holds a whole instruction. The two are not
// interchangeable, even in languages where both contain the same verb.
const std::vector<std::string> AllLanguages::menuPlay = {
    "PLAY", "ИГРАТЬ", "JOUER", "SPIELEN", "JUGAR", "JOGAR", "العب", "プレイ", "플레이", "开始", "CHƠI",
};

// French, Russian and Arabic speak of one board here, whereas menuGetKeys is plural in those
// languages. The same singular and plural return in menuNoteHoverboard and menuNoteKeys.
const std::vector<std::string> AllLanguages::menuGetHoverboard = {
    "GET HOVERBOARD", "ПОЛУЧИТЬ ХОВЕРБОРД", "OBTENIR UN HOVERBOARD", "HOVERBOARD HOLEN",
    "CONSEGUIR HOVERBOARD", "GANHAR HOVERBOARD", "احصل على لوح طائر", "ホバーボードをゲット", "호버보드 받기",
    "获取悬浮滑板", "NHẬN VÁN BAY",
};

const std::vector<std::string> AllLanguages::menuGetKeys = {
    "GET KEYS", "ПОЛУЧИТЬ КЛЮЧИ", "OBTENIR DES CLÉS", "SCHLÜSSEL HOLEN", "CONSEGUIR LLAVES", "GANHAR CHAVES",
    "احصل على مفاتيح", "カギをゲット", "열쇠 받기", "获取钥匙", "NHẬN CHÌA KHÓA",
};

const std::vector<std::string> AllLanguages::menuShare = {
    "SHARE", "ПОДЕЛИТЬСЯ", "PARTAGER", "TEILEN", "COMPARTIR", "COMPARTILHAR", "مشاركة", "シェア", "공유",
    "分享", "CHIA SẺ",
};

// Russian and French have the same text here as in menuShare, because "now" is left out. Telling
// the two captions apart by comparing strings would therefore fail in those languages.
const std::vector<std::string> AllLanguages::menuButtonShare = {
    "SHARE NOW", "ПОДЕЛИТЬСЯ", "PARTAGER", "JETZT TEILEN", "COMPARTIR YA", "COMPARTILHAR JÁ", "شارك الآن",
    "今すぐシェア", "지금 공유", "立即分享", "CHIA SẺ NGAY",
};

// The color tags are part of the string, so it needs a text renderer that understands them; a
// plain one would print them. The hero's name stays in Latin letters in every language, including
// Arabic, where it sits inside right-to-left text.
const std::vector<std::string> AllLanguages::menuNoteShare = {
    "Share this game with your friends on the local network to unlock <color=green>Stela</color> for free.",
    "Поделись игрой с друзьями в локальной сети и бесплатно открой <color=green>Stella</color>.",
    "Partagez ce jeu avec vos amis sur le réseau local pour débloquer <color=green>Stella</color> "
    "gratuitement.",
    "Teile dieses Spiel mit deinen Freunden im lokalen Netzwerk, um <color=green>Stella</color> "
    "kostenlos freizuschalten.",
    "Comparte este juego con tus amigos en la red local para desbloquear a "
    "<color=green>Stella</color> gratis.",
    "Compartilhe este jogo com seus amigos na rede local para desbloquear a "
    "<color=green>Stella</color> de graça.",
    "شارك هذه اللعبة مع أصدقائك على الشبكة المحلية لفتح <color=green>Stella</color> مجانًا.",
    "ローカルネットワークでこのゲームを友達にシェアすると、<color=green>Stella</color>が無料でアンロックされます。",
    "로컬 네트워크에서 친구들에게 이 게임을 공유하고 <color=green>Stella</color>를 무료로 잠금 해제하세요.",
    "在本地网络上与好友分享这款游戏，即可免费解锁<color=green>Stella</color>。",
    "Chia sẻ trò chơi này với bạn bè trên mạng nội bộ để mở khóa miễn phí "
    "<color=green>Stella</color>.",
};

const std::vector<std::string> AllLanguages::menuInvite = {
    "INVITE", "ПРИГЛАСИТЬ", "INVITER", "EINLADEN", "INVITAR", "CONVIDAR", "دعوة", "招待", "초대", "邀请", "MỜI",
};

// As with the share captions, Russian and French repeat the menuInvite text here, so only the list
// tells which caption is meant.
const std::vector<std::string> AllLanguages::menuButtonInvite = {
    "INVITE NOW", "ПРИГЛАСИТЬ", "INVITER", "JETZT EINLADEN", "INVITAR YA", "CONVIDAR JÁ", "ادعُ الآن",
    "今すぐ招待", "지금 초대", "立即邀请", "MỜI NGAY",
};

// The green tag and the bracket open in the first half and close in the second, so both halves of
// an entry must be edited together. Japanese and Chinese use full-width brackets and no spaces
// around the number. The nouns suit round rewards such as 100: Russian "монет" would be wrong
// after 1 or 2, and Arabic "عملة" after 3 to 10, so a change to kCoinBonusInvite can call for new
// wording.
const std::vector<std::string> AllLanguages::menuNoteInvite = {
    withInviteCoins("Send out invitations to your friends <color=green>(",
                    " coins/ friend)</color>. The more friends you invite, the more coins you will get."),
    withInviteCoins("Отправь приглашения друзьям <color=green>(",
                    " монет за друга)</color>. Чем больше друзей пригласишь, тем больше монет получишь."),
    withInviteCoins("Envoyez des invitations à vos amis <color=green>(",
                    " pièces par ami)</color>. Plus vous invitez d'amis, plus vous gagnez de pièces."),
    withInviteCoins("Lade deine Freunde ein <color=green>(",
                    " Münzen pro Freund)</color>. Je mehr Freunde du einlädst, desto mehr Münzen bekommst du."),
    withInviteCoins("Envía invitaciones a tus amigos <color=green>(",
                    " monedas por amigo)</color>. Cuantos más amigos invites, más monedas conseguirás."),
    withInviteCoins("Envie convites para seus amigos <color=green>(",
                    " moedas por amigo)</color>. Quanto mais amigos você convidar, mais moedas vai ganhar."),
    withInviteCoins("أرسل دعوات إلى أصدقائك <color=green>(",
                    " عملة لكل صديق)</color>. كلما دعوت أصدقاء أكثر، حصلت على عملات أكثر."),
    withInviteCoins("友達に招待を送ろう<color=green>（友達1人につき",
                    "コイン）</color>。招待する友達が多いほど、たくさんのコインがもらえます。"),
    withInviteCoins("친구들에게 초대장을 보내세요 <color=green>(친구당 ",
                    " 코인)</color>. 더 많은 친구를 초대할수록 더 많은 코인을 받을 수 있습니다."),
    withInviteCoins("向好友发送邀请<color=green>（每位好友",
                    "金币）</color>。邀请的好友越多，获得的金币就越多。"),
    withInviteCoins("Gửi lời mời đến bạn bè <color=green>(",
                    " xu/ người bạn)</color>. Mời càng nhiều bạn, bạn càng nhận được nhiều xu."),
};

const std::vector<std::string> AllLanguages::menuFindOpponents = {
    "FIND OPPONENTS", "НАЙТИ СОПЕРНИКОВ", "TROUVER DES RIVAUX", "GEGNER SUCHEN", "BUSCAR RIVALES",
    "BUSCAR OPONENTES", "البحث عن منافسين", "対戦相手を探す", "상대 찾기", "寻找对手", "TÌM ĐỐI THỦ",
};

// Despite its name, this list holds the word for a review, while menuButtonRate has the act of
// rating. German shows the difference clearly: the noun "BEWERTUNG" here and the verb "BEWERTEN"
// there.
const std::vector<std::string> AllLanguages::menuRate = {
    "REVIEW", "ОТЗЫВ", "AVIS", "BEWERTUNG", "RESEÑA", "AVALIAÇÃO", "التقييم", "レビュー", "리뷰", "评价",
    "NHẬN XÉT",
};

const std::vector<std::string> AllLanguages::menuButtonRate = {
    "RATE", "ОЦЕНИТЬ", "NOTER", "BEWERTEN", "VALORAR", "AVALIAR", "قيّم", "評価する", "평가하기", "去评分",
    "ĐÁNH GIÁ",
};

// Each sentence is arranged so that the colored words come first. In Korean the particle after the
// closing tag depends on the last sound of the colored word: "과" follows the consonant at the end
// of "평점" and would become "와" after a vowel.
const std::vector<std::string> AllLanguages::menuNoteRate = {
    "<color=green>Rate</color> and review.",
    "<color=green>Оцени</color> игру и оставь отзыв.",
    "<color=green>Notez</color> le jeu et laissez un avis.",
    "<color=green>Bewerte</color> das Spiel und schreib eine Rezension.",
    "<color=green>Valora</color> el juego y deja tu reseña.",
    "<color=green>Avalie</color> o jogo e deixe seu comentário.",
    "<color=green>قيّم</color> اللعبة واكتب مراجعتك.",
    "<color=green>評価</color>とレビューをお願いします。",
    "<color=green>평점</color>과 리뷰를 남겨 주세요.",
    "<color=green>评分</color>并留下评价。",
    "<color=green>Chấm điểm</color> và nhận xét trò chơi.",
};

// The wording expects the button below the text. The colored word is in capitals where the script
// has them; in Arabic, Japanese, Korean and Chinese the color alone sets it apart. Korean "를"
// after the tag fits a word ending in a vowel and would become "을" after a consonant.
const std::vector<std::string> AllLanguages::menuNoteHoverboard = {
    "Click the button below to get free <color=green>HOVERBOARD</color>.",
    "Нажми кнопку ниже, чтобы получить бесплатный <color=green>ХОВЕРБОРД</color>.",
    "Appuyez sur le bouton ci-dessous pour obtenir un <color=green>HOVERBOARD</color> gratuit.",
    "Tippe unten auf den Button, um ein kostenloses <color=green>HOVERBOARD</color> zu erhalten.",
    "Pulsa el botón de abajo para conseguir un <color=green>HOVERBOARD</color> gratis.",
    "Toque no botão abaixo para ganhar um <color=green>HOVERBOARD</color> grátis.",
    "اضغط على الزر أدناه للحصول على <color=green>لوح طائر</color> مجانًا.",
    "下のボタンを押して、無料で<color=green>ホバーボード</color>をゲットしよう。",
    "아래 버튼을 눌러 무료 <color=green>호버보드</color>를 받으세요.",
    "点击下方按钮，免费获取<color=green>悬浮滑板</color>。",
    "Nhấn nút bên dưới để nhận <color=green>VÁN BAY</color> miễn phí.",
};

// Follows menuNoteHoverboard sentence by sentence, but with orange in every entry. A change of
// color has to be made in all eleven strings, since it is written into each of them.
const std::vector<std::string> AllLanguages::menuNoteKeys = {
    "Click the button below to get free <color=orange>KEYS</color>.",
    "Нажми кнопку ниже, чтобы получить бесплатные <color=orange>КЛЮЧИ</color>.",
    "Appuyez sur le bouton ci-dessous pour obtenir des <color=orange>CLÉS</color> gratuites.",
    "Tippe unten auf den Button, um kostenlose <color=orange>SCHLÜSSEL</color> zu erhalten.",
    "Pulsa el botón de abajo para conseguir <color=orange>LLAVES</color> gratis.",
    "Toque no botão abaixo para ganhar <color=orange>CHAVES</color> grátis.",
    "اضغط على الزر أدناه للحصول على <color=orange>مفاتيح</color> مجانًا.",
    "下のボタンを押して、無料で<color=orange>カギ</color>をゲットしよう。",
    "아래 버튼을 눌러 무료 <color=orange>열쇠</color>를 받으세요.",
    "点击下方按钮，免费获取<color=orange>钥匙</color>。",
    "Nhấn nút bên dưới để nhận <color=orange>CHÌA KHÓA</color> miễn phí.",
};

// Spanish needs the opening "¡" as well as the closing mark, and French has a no-break space
// before its "!", which keeps the mark from wrapping alone. Japanese and Chinese use the
// full-width form.
const std::vector<std::string> AllLanguages::menuPleaseWait = {
    "Please wait!", "Подожди!", "Veuillez patienter\u00a0!", "Bitte warten!", "¡Espera un momento!",
    "Aguarde!", "يرجى الانتظار!", "お待ちください！", "잠시 기다려 주세요!", "请稍候！", "Vui lòng chờ!",
};

// Spanish, Japanese and Korean name the video outright because a bare "view" would be unclear
// there. The caption therefore can't be reused for viewing something else.
const std::vector<std::string> AllLanguages::menuClickView = {
    "Click view", "Смотреть", "Regarder", "Ansehen", "Ver video", "Assistir", "شاهد", "動画を見る", "영상 보기",
    "点击观看", "Xem ngay",
};

const std::vector<std::string> AllLanguages::menuSetting = {
    "SETTINGS", "НАСТРОЙКИ", "PARAMÈTRES", "EINSTELLUNGEN", "AJUSTES", "CONFIGURAÇÕES", "الإعدادات", "設定",
    "설정", "设置", "CÀI ĐẶT",
};

// Spanish and Portuguese have the same word, so this caption can't serve to detect which language
// is active.
const std::vector<std::string> AllLanguages::menuLanguage = {
    "LANGUAGE", "ЯЗЫК", "LANGUE", "SPRACHE", "IDIOMA", "IDIOMA", "اللغة", "言語", "언어", "语言", "NGÔN NGỮ",
};

const std::vector<std::string> AllLanguages::menuBGMusic = {
    "BACKGROUND MUSIC", "ФОНОВАЯ МУЗЫКА", "MUSIQUE DE FOND", "HINTERGRUNDMUSIK", "MÚSICA DE FONDO",
    "MÚSICA DE FUNDO", "موسيقى الخلفية", "BGM", "배경 음악", "背景音乐", "NHẠC NỀN",
};

// German, Japanese, Korean and Chinese say "sound effects" or "game effects" rather than a literal
// "game sounds", which sets the entry apart from the music in menuBGMusic.
const std::vector<std::string> AllLanguages::menuActionSound = {
    "GAME SOUNDS", "ЗВУКИ ИГРЫ", "SONS DU JEU", "SOUNDEFFEKTE", "SONIDOS DEL JUEGO", "SONS DO JOGO",
    "أصوات اللعبة", "効果音", "게임 효과음", "游戏音效", "ÂM THANH TRÒ CHƠI",
};

// Names a scale, matching the adjectives in menuLow, menuMedium and menuHigh, while menuSkyEffect
// names a feature without a level and reads naturally with menuOn and menuOff.
const std::vector<std::string> AllLanguages::menuLevelEffect = {
    "LEVEL OF EFFECTS", "УРОВЕНЬ ЭФФЕКТОВ", "NIVEAU DES EFFETS", "EFFEKTSTUFE", "NIVEL DE EFECTOS",
    "NÍVEL DE EFEITOS", "مستوى المؤثرات", "エフェクトの量", "효과 수준", "特效等级", "MỨC HIỆU ỨNG",
};

const std::vector<std::string> AllLanguages::menuSkyEffect = {
    "SKY EFFECTS", "ЭФФЕКТЫ НЕБА", "EFFETS DU CIEL", "HIMMELSEFFEKTE", "EFECTOS DEL CIELO", "EFEITOS DO CÉU",
    "مؤثرات السماء", "空のエフェクト", "하늘 효과", "天空特效", "HIỆU ỨNG BẦU TRỜI",
};

const std::vector<std::string> AllLanguages::menuSensitivity = {
    "SENSITIVITY", "ЧУВСТВИТЕЛЬНОСТЬ", "SENSIBILITÉ", "EMPFINDLICHKEIT", "SENSIBILIDAD", "SENSIBILIDADE",
    "الحساسية", "感度", "감도", "灵敏度", "ĐỘ NHẠY",
};

const std::vector<std::string> AllLanguages::menuSpeedJump = {
    "JUMP UP SPEED", "СКОРОСТЬ ПРЫЖКА", "VITESSE DE SAUT", "SPRUNGTEMPO", "VELOCIDAD DE SALTO",
    "VELOCIDADE DO PULO", "سرعة القفز", "ジャンプの速さ", "점프 속도", "跳跃速度", "TỐC ĐỘ NHẢY",
};

// The line break is part of each text: the name comes first and the restart hint in brackets below
// it. The label needs room for two lines, unlike the captions around it. The member's spelling has
// to match its declaration in the class, so it can only be changed in both places together.
const std::vector<std::string> AllLanguages::menuCompititor = {
    "COMPETITOR\n(Need to reset)",
    "СОПЕРНИК\n(нужен перезапуск)",
    "ADVERSAIRE\n(redémarrage requis)",
    "GEGNER\n(Neustart nötig)",
    "RIVAL\n(requiere reinicio)",
    "ADVERSÁRIO\n(requer reinício)",
    "المنافس\n(يتطلب إعادة البدء)",
    "対戦相手\n（リセットが必要）",
    "경쟁 상대\n(재시작 필요)",
    "竞争对手\n（需重新开始）",
    "ĐỐI THỦ\n(Cần chơi lại)",
};

const std::vector<std::string> AllLanguages::menuCurvedWorld = {
    "CURVED WORLD", "ИЗОГНУТЫЙ МИР", "MONDE COURBÉ", "GEKRÜMMTE WELT", "MUNDO CURVO", "MUNDO CURVO",
    "العالم المنحني", "曲がる世界", "곡면 월드", "弯曲世界", "THẾ GIỚI CONG",
};

// Russian, French and German use just the word for confidentiality or data protection and drop
// "policy", which keeps them far shorter than the full forms in Spanish and Portuguese.
const std::vector<std::string> AllLanguages::menuPrivacyPolicy = {
    "PRIVACY POLICY", "КОНФИДЕНЦИАЛЬНОСТЬ", "CONFIDENTIALITÉ", "DATENSCHUTZ", "POLÍTICA DE PRIVACIDAD",
    "POLÍTICA DE PRIVACIDADE", "سياسة الخصوصية", "プライバシーポリシー", "개인정보 처리방침", "隐私政策",
    "CHÍNH SÁCH BẢO MẬT",
};

const std::vector<std::string> AllLanguages::menuQuitGame = {
    "QUIT GAME", "ВЫЙТИ ИЗ ИГРЫ", "QUITTER LE JEU", "SPIEL BEENDEN", "SALIR DEL JUEGO", "SAIR DO JOGO",
    "الخروج من اللعبة", "ゲームを終了", "게임 종료", "退出游戏", "THOÁT TRÒ CHƠI",
};

// The share post is one English sentence (detail + ". " + start + score + end) whatever the player's
// language, so these three stay the same in every entry.
const std::vector<std::string> AllLanguages::menuInforDetail(
    11, std::string(kGameName) + " is a fun, addicting, endless running game.");
// Parentheses select the constructor that takes a count and a value, giving eleven equal strings,
// so the usual language index works here too. The count is written out in all three lists and must
// grow with the number of languages, or the new index would run past the end.
const std::vector<std::string> AllLanguages::menuInforStart(11, "I scored");
// The leading std::string turns the first + into a string join, which two plain character literals
// would not allow. Since both this text and menuInforDetail take the name from kGameName, a new
// name reaches the whole post at once.
const std::vector<std::string> AllLanguages::menuInforEnd(
    11, std::string("points, in ") + kGameName + ", what about you?");

// Translated in full, unlike the English share post above. French addresses the friend with the
// familiar "Viens", while the page's own notes address the player formally, as in "Envoyez" and
// "Appuyez"; keep that difference when rewording.
const std::vector<std::string> AllLanguages::menuMessageInvite = {
    "Come play this great game!",
    "Заходи поиграть в эту классную игру!",
    "Viens jouer à ce super jeu\u00a0!",
    "Komm und spiel dieses tolle Spiel!",
    "¡Ven a jugar a este juegazo!",
    "Venha jogar este jogo incrível!",
    "تعال والعب هذه اللعبة الرائعة!",
    "この最高のゲームで一緒に遊ぼう！",
    "이 멋진 게임을 함께 해요!",
    "快来玩这款超棒的游戏吧！",
    "Hãy đến chơi trò chơi tuyệt vời này!",
};

// Names the friends to be invited, where menuInvite has only the verb, so this one can stand as a
// heading without further text.
const std::vector<std::string> AllLanguages::menuTitleInvite = {
    "INVITE FRIENDS", "ПРИГЛАСИТЬ ДРУЗЕЙ", "INVITER DES AMIS", "FREUNDE EINLADEN", "INVITAR AMIGOS",
    "CONVIDAR AMIGOS", "دعوة الأصدقاء", "友達を招待", "친구 초대", "邀请好友", "MỜI BẠN BÈ",
};
