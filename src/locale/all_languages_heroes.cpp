/*
 * Turns two tables of facts, one for heroes and one for boards, into finished multi-line card
 * texts in eleven languages, next to a few fixed captions. buildCards walks a table and calls a
 * text function for each card and language, which joins the facts with the labels, units and
 * decimal mark from kCardWords. The result is indexed by card first and language second, so
 * heroInfoHero[1][2] is Stella in French. The vectors are filled during static initialization, so
 * static initializers in another source file can't count on finding them ready.
 */
#include "locale/all_languages.h"

#include <array>

// Texts of the hero and board selection page, and the hero and board cards.
// Order in every list: EN, RU, FR, DE, ES, PT, SA, JP, KR, CN, VN.

namespace {

// Also the size of every PerLanguage array. A longer initializer fails to compile, but a shorter
// one compiles and leaves null pointers at the end, which would then be used as text when the
// cards are built.
constexpr std::size_t kLanguageCount = 11;
template <typename T>
using PerLanguage = std::array<T, kLanguageCount>;

// The words around the numbers of a card, per language.
struct CardWords {
    // Labels bring their own colon and spacing, and units their own leading space, because the
    // card functions put nothing between word and number. Chinese relies on this to get 145厘米
    // without a gap.
    const char* name;
    const char* height;
    // Kept apart from boardWeight because some languages use another word for body weight:
    // Japanese has 体重 for a hero and 重さ for a board.
    const char* heroWeight;
    const char* hobbies;
    const char* length;
    const char* width;
    const char* boardWeight;
    const char* cm;
    const char* kg;
    // A single char, so the mark must fit in one byte, as '.' and ',' do.
    char decimalMark;
};

// The French labels have a no-break space before the colon, as French typography asks, so the
// colon can't wrap onto the next line by itself.
const PerLanguage<CardWords> kCardWords = {{
    {"Name: ", "Height: ", "Weight: ", "Hobbies: ", "Length: ", "Width: ", "Weight: ", " cm", " kg", '.'},
    {"Имя: ", "Рост: ", "Вес: ", "Увлечения: ", "Длина: ", "Ширина: ", "Вес: ", " см", " кг", ','},
    {"Nom\u00a0: ", "Taille\u00a0: ", "Poids\u00a0: ", "Loisirs\u00a0: ", "Longueur\u00a0: ", "Largeur\u00a0: ",
     "Poids\u00a0: ", " cm", " kg", ','},
    {"Name: ", "Größe: ", "Gewicht: ", "Hobbys: ", "Länge: ", "Breite: ", "Gewicht: ", " cm", " kg", ','},
    {"Nombre: ", "Altura: ", "Peso: ", "Aficiones: ", "Largo: ", "Ancho: ", "Peso: ", " cm", " kg", ','},
    {"Nome: ", "Altura: ", "Peso: ", "Hobbies: ", "Comprimento: ", "Largura: ", "Peso: ", " cm", " kg", ','},
    {"الاسم: ", "الطول: ", "الوزن: ", "الهوايات: ", "الطول: ", "العرض: ", "الوزن: ", " سم", " كغ", '.'},
    {"名前：", "身長：", "体重：", "趣味：", "長さ：", "幅：", "重さ：", " cm", " kg", '.'},
    {"이름: ", "키: ", "몸무게: ", "취미: ", "길이: ", "너비: ", "무게: ", " cm", " kg", '.'},
    {"姓名：", "身高：", "体重：", "爱好：", "长度：", "宽度：", "重量：", "厘米", "公斤", '.'},
    {"Tên: ", "Chiều cao: ", "Cân nặng: ", "Sở thích: ", "Chiều dài: ", "Chiều rộng: ", "Trọng lượng: ", " cm",
     " kg", ','},
}};

struct HeroCard {
    const char* name;
    // The lines between the name and the height (sex, origin, age), already joined by line breaks.
    PerLanguage<const char*> about;
    int heightCm;
    int weightKg;
    PerLanguage<const char*> hobby;
};

// Hero-list order.
const std::array<HeroCard, 7> kHeroCards = {{
    {"Max",
     {"Male\nEuropian\n14 years old", "Мальчик\nЕвропеец\n14 лет", "Garçon\nEuropéen\n14 ans",
      "Junge\nEuropäer\n14 Jahre alt", "Chico\nEuropeo\n14 años", "Menino\nEuropeu\n14 anos",
      "ذكر\nأوروبي\n14 عامًا", "男の子\nヨーロッパ系\n14歳", "남자\n유럽인\n14세", "男\n欧洲人\n14岁",
      "Nam\nNgười châu Âu\n14 tuổi"},
     145, 45,
     {"Parkour", "паркур", "Parkour", "Parkour", "Parkour", "Parkour", "الباركور", "パルクール", "파쿠르",
      "跑酷", "Parkour"}},
    {"Stella",
     {"Female\nHispanic\n13 years old", "Девочка\nЛатиноамериканка\n13 лет", "Fille\nHispanique\n13 ans",
      "Mädchen\nHispanoamerikanerin\n13 Jahre alt", "Chica\nHispana\n13 años", "Menina\nHispânica\n13 anos",
      "أنثى\nلاتينية الأصل\n13 عامًا", "女の子\nヒスパニック系\n13歳", "여자\n히스패닉\n13세", "女\n拉丁裔\n13岁",
      "Nữ\nGốc Mỹ Latinh\n13 tuổi"},
     140, 40,
     {"Dancing", "танцы", "Danse", "Tanzen", "Bailar", "Dançar", "الرقص", "ダンス", "춤", "跳舞", "Nhảy múa"}},
    {"Tadita",
     {"Female\nNative American\n13 years old", "Девочка\nКоренная американка\n13 лет",
      "Fille\nAmérindienne\n13 ans", "Mädchen\nIndigene Amerikanerin\n13 Jahre alt",
      "Chica\nNativa americana\n13 años", "Menina\nIndígena norte-americana\n13 anos",
      "أنثى\nأمريكية أصلية\n13 عامًا", "女の子\nネイティブアメリカン\n13歳", "여자\n아메리카 원주민\n13세",
      "女\n美洲原住民\n13岁", "Nữ\nNgười Mỹ bản địa\n13 tuổi"},
     148, 43,
     {"Running", "бег", "Course à pied", "Laufen", "Correr", "Correr", "الجري", "ランニング", "달리기", "跑步",
      "Chạy bộ"}},
    {"Akio",
     {"Male\nJapanese\n14 years old", "Мальчик\nЯпонец\n14 лет", "Garçon\nJaponais\n14 ans",
      "Junge\nJapaner\n14 Jahre alt", "Chico\nJaponés\n14 años", "Menino\nJaponês\n14 anos",
      "ذكر\nياباني\n14 عامًا", "男の子\n日本人\n14歳", "남자\n일본인\n14세", "男\n日本人\n14岁",
      "Nam\nNgười Nhật\n14 tuổi"},
     138, 38,
     {"Martial Arts", "боевые искусства", "Arts martiaux", "Kampfsport", "Artes marciales", "Artes marciais",
      "الفنون القتالية", "武道", "무술", "武术", "Võ thuật"}},
    {"Runubis",
     {"Origin Egypt", "Родом из Египта", "Originaire d'Égypte", "Herkunft: Ägypten", "Origen: Egipto",
      "Origem: Egito", "الأصل: مصر", "出身：エジプト", "출신: 이집트", "来自埃及", "Nguồn gốc: Ai Cập"},
     150, 48,
     {"Mystical Adventures", "мистические приключения", "Aventures mystiques", "Mystische Abenteuer",
      "Aventuras místicas", "Aventuras místicas", "المغامرات الغامضة", "神秘的な冒険", "신비한 모험", "神秘冒险",
      "Phiêu lưu huyền bí"}},
    // Where nationality words carry a gender, these two cards use "from the USA" instead.
    {"Rock Star",
     {"American", "Из США", "Des États-Unis", "Aus den USA", "Estadounidense", "Dos Estados Unidos",
      "من أمريكا", "アメリカ人", "미국인", "美国人", "Người Mỹ"},
     140, 40,
     {"Rock music", "рок-музыка", "Musique rock", "Rockmusik", "Música rock", "Rock", "موسيقى الروك",
      "ロック音楽", "록 음악", "摇滚乐", "Nhạc rock"}},
    {"Kiki",
     {"American", "Из США", "Des États-Unis", "Aus den USA", "Estadounidense", "Dos Estados Unidos",
      "من أمريكا", "アメリカ人", "미국인", "美国人", "Người Mỹ"},
     145, 42,
     {"Loves to Party", "вечеринки", "Faire la fête", "Partys feiern", "Ir de fiesta", "Festas",
      "حب الحفلات", "パーティーが大好き", "파티를 좋아함", "热爱派对", "Thích tiệc tùng"}},
}};

// The weight is text so that it keeps exactly one decimal: "2.0" stays as written, where
// std::to_string on a double would give 2.000000.
struct BoardCard {
    const char* name;
    int lengthCm;
    int widthCm;
    const char* weightKg;  // written with "." and shown with each language's decimal mark
};

// Board-list order.
const std::array<BoardCard, 10> kBoardCards = {{
    {"Tourister 2000", 75, 24, "2.0"},
    {"Outspace SL", 70, 22, "2.5"},
    {"Splitex G Force", 65, 20, "1.5"},
    {"Speedster", 80, 26, "2.2"},
    {"Impedus Magnus", 82, 30, "2.5"},
    {"Hunny Bunny", 78, 25, "1.8"},
    {"Rock Guitar", 88, 23, "2.1"},
    {"Gold Wings of Horus", 80, 28, "0.5"},
    {"Kareta", 75, 40, "3.5"},
    {"Turbo GX Sport", 80, 50, "3.8"},
}};

// lang is not range-checked and must be below kLanguageCount. Runubis in English gives four lines
// after "Name: Runubis": "Origin Egypt", "Height: 150 cm", "Weight: 48 kg" and "Hobbies: Mystical
// Adventures", with no line break at the end.
std::string heroCardText(const HeroCard& hero, std::size_t lang) {
    const CardWords& w = kCardWords[lang];
    // Starting from a std::string makes each following + a string join; two const char* can't be
    // added.
    return std::string(w.name) + hero.name + "\n" + hero.about[lang] + "\n" + w.height +
           std::to_string(hero.heightCm) + w.cm + "\n" + w.heroWeight + std::to_string(hero.weightKg) + w.kg +
           "\n" + w.hobbies + hero.hobby[lang];
}

// The first line is the bare board name, without the label a hero card has. For Tourister 2000 in
// German, the last line turns "2.0" into "Gewicht: 2,0 kg".
std::string boardCardText(const BoardCard& board, std::size_t lang) {
    const CardWords& w = kCardWords[lang];
    // Works on a copy, since the literal in the table can't be written to and the other languages
    // still need its '.' form.
    std::string weight = board.weightKg;
    for (char& c : weight) {
        if (c == '.') c = w.decimalMark;
    }
    return std::string(board.name) + "\n" + w.length + std::to_string(board.lengthCm) + w.cm + "\n" + w.width +
           std::to_string(board.widthCm) + w.cm + "\n" + w.boardWeight + weight + w.kg;
}

// Card and N are deduced from the table, so one function serves both card types as long as text
// takes the same Card.
template <typename Card, std::size_t N>
std::vector<std::vector<std::string>> buildCards(const std::array<Card, N>& cards,
                                                 std::string (*text)(const Card&, std::size_t)) {
    std::vector<std::vector<std::string>> lists;
    lists.reserve(N);
    for (const Card& card : cards) {
        std::vector<std::string> perLanguage;
        perLanguage.reserve(kLanguageCount);
        for (std::size_t lang = 0; lang < kLanguageCount; ++lang) perLanguage.push_back(text(card, lang));
        // Moving hands over the strings without copying them; perLanguage is created afresh for
        // the next card, so its moved-from state is never read.
        lists.push_back(std::move(perLanguage));
    }
    return lists;
}

}  // namespace

// Unlike the arrays above, a vector accepts any number of strings: a missing or extra one still
// compiles and shifts the languages after it.
const std::vector<std::string> AllLanguages::heroCharacters = {
    "CHARACTERS", "ПЕРСОНАЖИ", "PERSONNAGES", "FIGUREN", "PERSONAJES", "PERSONAGENS", "الشخصيات", "キャラクター",
    "캐릭터", "角色", "NHÂN VẬT",
};

// Five languages share the same spelling, yet each keeps its own slot because lookup goes by
// position.
const std::vector<std::string> AllLanguages::heroHoverboard = {
    "HOVERBOARD", "ХОВЕРБОРД", "HOVERBOARD", "HOVERBOARD", "HOVERBOARD", "HOVERBOARD", "اللوح الطائر",
    "ホバーボード", "호버보드", "悬浮滑板", "VÁN BAY",
};

const std::vector<std::string> AllLanguages::heroNotEnough = {
    "NOT ENOUGH", "НЕДОСТАТОЧНО", "INSUFFISANT", "ZU WENIG", "INSUFICIENTE", "INSUFICIENTE", "غير كافٍ",
    "足りません", "부족함", "不足", "KHÔNG ĐỦ",
};

// The Russian words here and in heroUnlocked are neuter, so they fit a hero of either sex as well
// as a board.
const std::vector<std::string> AllLanguages::heroSelected = {
    "SELECTED", "ВЫБРАНО", "SÉLECTIONNÉ", "AUSGEWÄHLT", "ELEGIDO", "SELECIONADO", "مُختار", "選択中", "선택됨",
    "已选择", "ĐÃ CHỌN",
};

const std::vector<std::string> AllLanguages::heroUnlocked = {
    "UNLOCKED", "ОТКРЫТО", "DÉBLOQUÉ", "FREIGESCHALTET", "DESBLOQUEADO", "DESBLOQUEADO", "مفتوح", "解放済み",
    "잠금 해제됨", "已解锁", "ĐÃ MỞ KHÓA",
};

// Holds 7 cards in 11 languages, 77 strings. Table order is index order, so moving a row changes
// which hero an index shows.
const std::vector<std::vector<std::string>> AllLanguages::heroInfoHero = buildCards(kHeroCards, heroCardText);

const std::vector<std::vector<std::string>> AllLanguages::heroInfoHoverboard =
    buildCards(kBoardCards, boardCardText);
