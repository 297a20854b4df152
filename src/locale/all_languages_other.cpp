#include "locale/all_languages.h"

// Texts of the high-score and mystery-box pages and of the reminder notification.
// Order in every list: EN, RU, FR, DE, ES, PT, SA, JP, KR, CN, VN.

const std::vector<std::string> AllLanguages::otherNewHighScore = {
    "NEW HIGH SCORE", "НОВЫЙ РЕКОРД", "NOUVEAU RECORD", "NEUER HIGHSCORE", "NUEVO RÉCORD", "NOVO RECORDE",
    "رقم قياسي جديد", "ハイスコア更新", "신기록", "新纪录", "ĐIỂM CAO MỚI",
};

const std::vector<std::string> AllLanguages::otherTapContinue = {
    "Tap to continue", "Нажми, чтобы продолжить", "Touchez pour continuer", "Tippen zum Fortfahren",
    "Toca para continuar", "Toque para continuar", "انقر للمتابعة", "タップして続ける", "탭하여 계속", "点击继续",
    "Chạm để tiếp tục",
};

const std::vector<std::string> AllLanguages::otherTapOpen = {
    "Tap to open!", "Нажми, чтобы открыть!", "Touchez pour ouvrir\u00a0!", "Tippen zum Öffnen!",
    "¡Toca para abrir!", "Toque para abrir!", "انقر للفتح!", "タップして開けよう！", "탭하여 열기!", "点击打开！",
    "Chạm để mở!",
};

// The notification's title is the game's name in every language.
const std::vector<std::string> AllLanguages::notifiTitle(11, kGameName);

const std::vector<std::string> AllLanguages::notifiContent = {
    "Little baby is waiting for your help to escape from police man!",
    "Малыш ждёт твоей помощи, чтобы сбежать от полицейского!",
    "Le petit attend votre aide pour échapper au policier\u00a0!",
    "Der Kleine wartet auf deine Hilfe, um dem Polizisten zu entkommen!",
    "¡El pequeño espera tu ayuda para escapar del policía!",
    "O pequeno está esperando sua ajuda para fugir do policial!",
    "الصغير ينتظر مساعدتك للهروب من الشرطي!",
    "おちびちゃんが、警察官から逃げるのを手伝ってほしくて待っているよ！",
    "꼬마가 경찰관에게서 도망칠 수 있도록 당신의 도움을 기다리고 있어요!",
    "小宝贝正等着你帮他逃离警察！",
    "Bé con đang chờ bạn giúp trốn thoát khỏi chú cảnh sát!",
};
