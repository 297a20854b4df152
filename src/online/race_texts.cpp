/*
 * Holds the race boxes' captions and messages as one vector per text, with eleven entries each in
 * a fixed order: English, Russian, French, German, Spanish, Portuguese, Arabic, Japanese, Korean,
 * Chinese, Vietnamese. The position alone tells the language, so a new language needs an entry at
 * the same place in each list. All() gathers pointers to the lists. The vectors are filled during
 * static initialization, so a static object in another source file must not count on them while it
 * is being initialized itself.
 */
#include "online/race_texts.h"

namespace race_texts {

// A dropped comma between two entries still compiles, because C++ joins neighbouring string
// literals: the list would have ten entries, and the languages after the gap would show the next
// one's text.
const Texts kYou = {"YOU", "ТЫ", "TOI", "DU", "TÚ", "VOCÊ", "أنت", "あなた", "나", "你", "BẠN"};
const Texts kRival = {"RIVAL", "СОПЕРНИК", "RIVAL", "GEGNER", "RIVAL", "RIVAL", "المنافس", "ライバル", "라이벌", "对手",
                      "ĐỐI THỦ"};
const Texts kClose = {"CLOSE", "ЗАКРЫТЬ", "FERMER", "SCHLIESSEN", "CERRAR", "FECHAR", "إغلاق", "閉じる", "닫기", "关闭",
                      "ĐÓNG"};
const Texts kRooms = {"ROOMS", "КОМНАТЫ", "SALONS", "RÄUME", "SALAS", "SALAS", "الغرف", "ルーム", "방", "房间", "PHÒNG"};
const Texts kRanking = {"RANKING", "РЕЙТИНГ", "CLASSEMENT", "RANGLISTE", "CLASIFICACIÓN", "CLASSIFICAÇÃO", "الترتيب",
                        "ランキング", "랭킹", "排行榜", "XẾP HẠNG"};
const Texts kYourName = {"Your name", "Твоё имя", "Votre nom", "Dein Name", "Tu nombre", "Seu nome", "اسمك", "名前", "이름",
                         "你的名字", "Tên của bạn"};
const Texts kRaceNameHint = {"Race name", "Имя в гонке", "Nom de course", "Rennname", "Nombre de carrera",
                             "Nome na corrida", "اسم السباق", "レース名", "레이스 이름", "比赛昵称", "Tên đua"};
// Kept apart from kRooms for the singular: Japanese, Korean and Chinese write both the same and
// Vietnamese differs only in case, but the other languages have two forms.
const Texts kRoom = {"Room", "Комната", "Salon", "Raum", "Sala", "Sala", "الغرفة", "ルーム", "방", "房间", "Phòng"};
const Texts kRoomNameHint = {"Room name", "Название комнаты", "Nom du salon", "Raumname", "Nombre de sala", "Nome da sala",
                             "اسم الغرفة", "ルーム名", "방 이름", "房间名", "Tên phòng"};
const Texts kCreate = {"CREATE", "СОЗДАТЬ", "CRÉER", "ERSTELLEN", "CREAR", "CRIAR", "إنشاء", "作成", "만들기", "创建", "TẠO"};
const Texts kJoinAny = {"JOIN ANY", "ЛЮБАЯ", "AU HASARD", "BELIEBIG", "CUALQUIERA", "QUALQUER", "أي غرفة", "ランダム参加",
                        "아무 방", "随机加入", "VÀO BẤT KỲ"};
const Texts kLoading = {"Loading...", "Загрузка...", "Chargement...", "Laden...", "Cargando...", "Carregando...",
                        "جارٍ التحميل...", "読み込み中...", "로딩 중...", "加载中...", "Đang tải..."};
// Lower case where the script has cases, except that Japanese and Korean use "VS".
const Texts kAgainst = {"against", "против", "contre", "gegen", "contra", "contra", "ضد", "VS", "VS", "对阵", "đấu với"};
// Not interchangeable with kRival: Russian, Arabic, Chinese and Vietnamese have the same word in
// both, but the other seven languages do not, so merging the two would change captions.
const Texts kCompetitor = {"COMPETITOR", "СОПЕРНИК", "ADVERSAIRE", "KONKURRENT", "COMPETIDOR", "COMPETIDOR", "المنافس",
                           "対戦相手", "상대", "对手", "ĐỐI THỦ"};
const Texts kKick = {"KICK", "ВЫГНАТЬ", "EXCLURE", "RAUSWERFEN", "EXPULSAR", "EXPULSAR", "طرد", "キック", "강퇴", "踢出",
                     "ĐUỔI"};
const Texts kStart = {"START", "СТАРТ", "DÉPART", "START", "EMPEZAR", "COMEÇAR", "ابدأ", "スタート", "시작", "开始",
                      "BẮT ĐẦU"};
const Texts kLeave = {"LEAVE", "ВЫЙТИ", "QUITTER", "VERLASSEN", "SALIR", "SAIR", "مغادرة", "退出", "나가기", "离开", "RỜI"};
// This and the two messages below are translated as whole sentences with each language's own
// punctuation, such as the space before the French exclamation mark, the opening mark inside the
// Spanish sentence and the full-width marks in Japanese and Chinese.
const Texts kNameTaken = {
    "Room name already exists, please enter another name!",
    "Комната с таким названием уже есть, введи другое!",
    "Ce nom de salon existe déjà, choisissez-en un autre !",
    "Diesen Raumnamen gibt es schon, bitte gib einen anderen ein!",
    "Ya existe una sala con ese nombre, ¡escribe otro!",
    "Já existe uma sala com esse nome, digite outro!",
    "اسم الغرفة موجود بالفعل، يرجى إدخال اسم آخر!",
    "そのルーム名はすでに使われています。別の名前を入力してください！",
    "이미 있는 방 이름입니다. 다른 이름을 입력하세요!",
    "房间名已存在，请输入其他名字！",
    "Tên phòng đã tồn tại, vui lòng nhập tên khác!",
};
const Texts kNoRoom = {
    "No room is found at this time, please create a new room!",
    "Сейчас нет ни одной комнаты, создай новую!",
    "Aucun salon pour le moment, créez-en un nouveau !",
    "Gerade gibt es keinen Raum, bitte erstelle einen neuen!",
    "No hay ninguna sala ahora, ¡crea una nueva!",
    "Nenhuma sala encontrada agora, crie uma nova!",
    "لا توجد غرفة الآن، يرجى إنشاء غرفة جديدة!",
    "今は参加できるルームがありません。新しいルームを作成してください！",
    "지금은 방이 없습니다. 새 방을 만드세요!",
    "目前没有房间，请创建一个新房间！",
    "Hiện chưa có phòng nào, vui lòng tạo phòng mới!",
};
const Texts kRaceStarted = {
    "The race was started in this room, please choose another room!",
    "В этой комнате гонка уже началась, выбери другую!",
    "La course a déjà commencé dans ce salon, choisissez-en un autre !",
    "In diesem Raum läuft das Rennen schon, bitte wähle einen anderen!",
    "La carrera ya empezó en esta sala, ¡elige otra!",
    "A corrida já começou nesta sala, escolha outra!",
    "بدأ السباق في هذه الغرفة، يرجى اختيار غرفة أخرى!",
    "このルームではレースが始まっています。別のルームを選んでください！",
    "이 방에서는 이미 레이스가 시작되었습니다. 다른 방을 고르세요!",
    "该房间的比赛已开始，请选择其他房间！",
    "Cuộc đua trong phòng này đã bắt đầu, vui lòng chọn phòng khác!",
};

const std::vector<const Texts*>& All() {
    // Built on the first call and kept for the rest of the program. It holds pointers, so no text
    // is copied. A list added to the header has to be added here by hand too, or checks that go
    // through All() pass over it.
    static const std::vector<const Texts*> all = {
        &kYou,     &kRival,  &kClose,   &kRooms,      &kRanking, &kYourName, &kRaceNameHint,
        &kRoom,    &kRoomNameHint, &kCreate, &kJoinAny, &kLoading, &kAgainst, &kCompetitor,
        &kKick,    &kStart,  &kLeave,   &kNameTaken,  &kNoRoom,  &kRaceStarted,
    };
    return all;
}

}  // namespace race_texts
