/*
 * Holds the captions of the log-in, share and app-request boxes as lists of eleven strings in one
 * fixed language order: English, Russian, French, German, Spanish, Portuguese, Arabic, Japanese,
 * Korean, Chinese, Vietnamese. The position alone ties a string to its language, so a new language
 * needs an entry at the same place in each list.
 */
#include "online/social_texts.h"

namespace social_texts {

// Namespace-scope constants are private to their source file by default; the extern declarations
// in the header give these external linkage.
const Texts kNetworkName = {
    "local network", "локальная сеть", "réseau local", "lokales Netzwerk", "red local", "rede local",
    "الشبكة المحلية", "ローカルネットワーク", "로컬 네트워크", "本地网络", "mạng nội bộ",
};
// The two ENTRAR entries are Spanish and Portuguese; dropping one as a duplicate would shift
// Arabic and everything after it.
const Texts kLoginTitle = {
    "LOG IN", "ВХОД", "CONNEXION", "ANMELDEN", "ENTRAR", "ENTRAR", "تسجيل الدخول", "ログイン", "로그인", "登录",
    "ĐĂNG NHẬP",
};
// Adjacent string literals join, so a lost comma would still compile and leave ten entries, with
// the later languages out of place.
const Texts kLoginNote = {
    "Pick a name and a picture for the local network.",
    "Выбери имя и картинку для локальной сети.",
    "Choisissez un nom et une image pour le réseau local.",
    "Wähle einen Namen und ein Bild für das lokale Netzwerk.",
    "Elige un nombre y una imagen para la red local.",
    "Escolha um nome e uma imagem para a rede local.",
    "اختر اسمًا وصورة للشبكة المحلية.",
    "ローカルネットワークで使う名前と画像を選んでください。",
    "로컬 네트워크에서 쓸 이름과 사진을 고르세요.",
    "为本地网络选择一个名字和一张图片。",
    "Chọn tên và ảnh cho mạng nội bộ.",
};
const Texts kNamePlaceholder = {
    "Your name", "Твоё имя", "Votre nom", "Dein Name", "Tu nombre", "Seu nome", "اسمك", "名前", "이름", "你的名字",
    "Tên của bạn",
};
const Texts kWorking = {
    "Please wait...", "Подожди...", "Patientez...", "Bitte warten...", "Espera...", "Aguarde...", "يرجى الانتظار...",
    "お待ちください...", "잠시만요...", "请稍候...", "Vui lòng chờ...",
};
const Texts kNeedName = {
    "Type a name first.", "Сначала введи имя.", "Saisissez d'abord un nom.", "Gib zuerst einen Namen ein.",
    "Escribe primero un nombre.", "Digite um nome primeiro.", "اكتب اسمًا أولًا.", "先に名前を入力してください。",
    "먼저 이름을 입력하세요.", "请先输入名字。", "Hãy nhập tên trước.",
};
const Texts kShareTitle = {
    "POST TO LOCAL NETWORK", "ОПУБЛИКОВАТЬ В СЕТИ", "PUBLIER SUR LE RÉSEAU", "IM NETZWERK TEILEN",
    "PUBLICAR EN LA RED", "PUBLICAR NA REDE", "النشر على الشبكة", "ネットワークに投稿", "네트워크에 게시", "发布到本地网络",
    "ĐĂNG LÊN MẠNG NỘI BỘ",
};
// Publicar likewise serves both Spanish and Portuguese.
const Texts kShareButton = {
    "Post", "Опубликовать", "Publier", "Posten", "Publicar", "Publicar", "نشر", "投稿", "게시", "发布", "Đăng",
};
// Each entry tells the player to use commas, so another separator would mean rewording all eleven.
const Texts kRequestNote = {
    "Names of the players, separated by commas",
    "Имена игроков через запятую",
    "Noms des joueurs, séparés par des virgules",
    "Namen der Spieler, durch Kommas getrennt",
    "Nombres de los jugadores, separados por comas",
    "Nomes dos jogadores, separados por vírgulas",
    "أسماء اللاعبين مفصولة بفواصل",
    "プレイヤー名をカンマで区切って入力",
    "플레이어 이름을 쉼표로 구분해 입력",
    "玩家名字，用逗号分隔",
    "Tên người chơi, cách nhau bằng dấu phẩy",
};
const Texts kRequestButton = {
    "Send", "Отправить", "Envoyer", "Senden", "Enviar", "Enviar", "إرسال", "送信", "보내기", "发送", "Gửi",
};
const Texts kLoginFirst = {
    "Log in to the local network first.",
    "Сначала войди в локальную сеть.",
    "Connectez-vous d'abord au réseau local.",
    "Melde dich zuerst im lokalen Netzwerk an.",
    "Entra primero en la red local.",
    "Entre primeiro na rede local.",
    "سجّل الدخول إلى الشبكة المحلية أولًا.",
    "先にローカルネットワークにログインしてください。",
    "먼저 로컬 네트워크에 로그인하세요.",
    "请先登录本地网络。",
    "Hãy đăng nhập mạng nội bộ trước.",
};

}  // namespace social_texts
