#include "locale/all_languages.h"

// Texts of the rankings pages. Order in every list: EN, RU, FR, DE, ES, PT, SA, JP, KR, CN, VN.

const std::vector<std::string> AllLanguages::topScore = {
    "SCORE", "ОЧКИ", "SCORE", "PUNKTE", "PUNTOS", "PONTOS", "النقاط", "スコア", "점수", "得分", "ĐIỂM",
};

// Also the player's name until a social login replaces it, so it must never read "Null".
const std::vector<std::string> AllLanguages::topNoName = {
    "No name", "Без имени", "Sans nom", "Kein Name", "Sin nombre", "Sem nome", "بلا اسم", "名無し", "이름 없음",
    "无名氏", "Không tên",
};

const std::vector<std::string> AllLanguages::topDoubleCoin = {
    "Double coins", "Двойные монеты", "Pièces doublées", "Doppelte Münzen", "Monedas dobles", "Moedas em dobro",
    "عملات مضاعفة", "コイン2倍", "코인 2배", "双倍金币", "Nhân đôi xu",
};

// The loading label animates dots after this text, so it carries none itself.
const std::vector<std::string> AllLanguages::topLoading = {
    "Loading", "Загрузка", "Chargement", "Laden", "Cargando", "Carregando", "جارٍ التحميل", "読み込み中",
    "로딩 중", "加载中", "Đang tải",
};

const std::vector<std::string> AllLanguages::topTopFriend = {
    "TOP FRIEND", "ТОП ДРУЗЕЙ", "TOP AMIS", "TOP FREUNDE", "TOP AMIGOS", "TOP AMIGOS", "أفضل الأصدقاء",
    "フレンドランキング", "친구 랭킹", "好友排行", "TOP BẠN BÈ",
};

const std::vector<std::string> AllLanguages::topTopCountry = {
    "TOP COUNTRY", "ТОП СТРАНЫ", "TOP PAYS", "TOP LAND", "TOP PAÍS", "TOP PAÍS", "الأفضل في الدولة",
    "国内ランキング", "국가 랭킹", "国家排行", "TOP QUỐC GIA",
};

const std::vector<std::string> AllLanguages::topTopWorld = {
    "TOP WORLD", "ТОП МИРА", "TOP MONDE", "TOP WELT", "TOP MUNDIAL", "TOP MUNDIAL", "الأفضل في العالم",
    "世界ランキング", "세계 랭킹", "世界排行", "TOP THẾ GIỚI",
};

const std::vector<std::string> AllLanguages::topTopMultiplayer = {
    "MULTIPLAYER", "МУЛЬТИПЛЕЕР", "MULTIJOUEUR", "MEHRSPIELER", "MULTIJUGADOR", "MULTIJOGADOR",
    "متعدد اللاعبين", "マルチプレイ", "멀티플레이", "多人对战", "NHIỀU NGƯỜI CHƠI",
};

const std::vector<std::string> AllLanguages::topLoginFacebook = {
    "LOCAL NETWORK LOG IN", "ВОЙТИ В ЛОКАЛЬНУЮ СЕТЬ", "CONNEXION RÉSEAU LOCAL", "IM LOKALEN NETZ ANMELDEN",
    "ENTRAR EN LA RED LOCAL", "ENTRAR NA REDE LOCAL", "الدخول إلى الشبكة المحلية", "ローカルネットワークにログイン",
    "로컬 네트워크 로그인", "登录本地网络", "ĐĂNG NHẬP MẠNG NỘI BỘ",
};

// The bonus note is start + " " + amount + " " + end.
const std::vector<std::string> AllLanguages::topNoteGetStart = {
    "GET", "ПОЛУЧИ", "GAGNEZ", "SOFORT", "CONSIGUE", "GANHE", "احصل على", "今すぐ", "즉시", "立即获得", "NHẬN NGAY",
};

const std::vector<std::string> AllLanguages::topNoteGetEnd = {
    "COINS IMMEDIATELY", "МОНЕТ СРАЗУ", "PIÈCES IMMÉDIATEMENT", "MÜNZEN ERHALTEN", "MONEDAS AL INSTANTE",
    "MOEDAS NA HORA", "عملة فورًا", "コインをゲット", "코인 획득", "金币", "XU",
};
