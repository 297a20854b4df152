/*
 * Supplies the wording of shop items, purchase notes and mystery-box prizes as constant lists with
 * no logic. Plain lists are indexed by language; the nested ones take the package or prize kind
 * first and the language second. The prize tables copy some shop lists while they are being built,
 * and objects in one source file are built from top to bottom, so a copied list has to stay above
 * the table that uses it. No such order holds between source files, so another file's start-up
 * code can't count on these lists being ready.
 */
#include "locale/all_languages.h"

// Texts of the shop and the store packages, and the mystery-box prize names and notes (which share
// some shop wording). Order in every list: EN, RU, FR, DE, ES, PT, SA, JP, KR, CN, VN.

const std::vector<std::string> AllLanguages::shopButtonBuy = {
    "BUY", "КУПИТЬ", "ACHETER", "KAUFEN", "COMPRAR", "COMPRAR", "شراء", "購入", "구매", "购买", "MUA",
};

// Covers items in general, while shopBuyCoin and shopBuyKey name one currency each. Some languages
// use a noun phrase here, such as "ACHAT D'OBJETS" at index 2, where shopButtonBuy has the verb
// "ACHETER".
const std::vector<std::string> AllLanguages::shopBuyItem = {
    "BUY ITEMS", "КУПИТЬ ПРЕДМЕТЫ", "ACHAT D'OBJETS", "ITEMS KAUFEN", "COMPRAR OBJETOS", "COMPRAR ITENS",
    "شراء العناصر", "アイテム購入", "아이템 구매", "购买道具", "MUA VẬT PHẨM",
};

const std::vector<std::string> AllLanguages::shopUpgrades = {
    "UPGRADES", "УЛУЧШЕНИЯ", "AMÉLIORATIONS", "UPGRADES", "MEJORAS", "MELHORIAS", "الترقيات", "アップグレード",
    "업그레이드", "升级", "NÂNG CẤP",
};

// Keeps the verb of shopButtonBuy in most languages, as in "ACHETER" and "ACHETER DES PIÈCES" at
// index 2, so a change of verb there usually belongs here and in shopBuyKey too.
const std::vector<std::string> AllLanguages::shopBuyCoin = {
    "BUY COINS", "КУПИТЬ МОНЕТЫ", "ACHETER DES PIÈCES", "MÜNZEN KAUFEN", "COMPRAR MONEDAS", "COMPRAR MOEDAS",
    "شراء العملات", "コイン購入", "코인 구매", "购买金币", "MUA XU",
};

const std::vector<std::string> AllLanguages::shopBuyKey = {
    "BUY KEYS", "КУПИТЬ КЛЮЧИ", "ACHETER DES CLÉS", "SCHLÜSSEL KAUFEN", "COMPRAR LLAVES", "COMPRAR CHAVES",
    "شراء المفاتيح", "カギ購入", "열쇠 구매", "购买钥匙", "MUA CHÌA KHÓA",
};

// Describes goods that are used up, in contrast to shopUpgrades; index 1 is a plural adjective
// that stands for the whole group of goods.
const std::vector<std::string> AllLanguages::shopSingleUse = {
    "SINGLE USE", "ОДНОРАЗОВЫЕ", "USAGE UNIQUE", "EINMALIG", "UN SOLO USO", "USO ÚNICO", "استخدام واحد",
    "使い切り", "1회용", "一次性", "DÙNG MỘT LẦN",
};

// Followed by a space and the count owned.
const std::vector<std::string> AllLanguages::shopTotal = {
    "Total:", "Всего:", "Total\u00a0:", "Gesamt:", "Total:", "Total:", "المجموع:", "所持数：", "보유:", "总计：",
    "Tổng:",
};

// Tells the player that the purchase takes effect at once and is not kept for later, which is the
// opposite of what a count after shopTotal suggests.
const std::vector<std::string> AllLanguages::shopUseRight = {
    "Use right after purchase", "Срабатывает сразу после покупки", "Utilisé dès l'achat",
    "Wird sofort nach dem Kauf genutzt", "Se usa justo después de comprarlo", "Usado logo após a compra",
    "يُستخدم فور الشراء", "購入後すぐに使用", "구매 즉시 사용", "购买后立即使用", "Dùng ngay sau khi mua",
};

// Speaks of coins in every language, so it doesn't fit a shortage of keys; playKeyNeed has the
// wording for those.
const std::vector<std::string> AllLanguages::shopNotEnough = {
    "Not enough coin", "Недостаточно монет", "Pas assez de pièces", "Nicht genug Münzen",
    "No tienes suficientes monedas", "Moedas insuficientes", "لا توجد عملات كافية", "コインが足りません",
    "코인이 부족합니다", "金币不足", "Không đủ xu",
};

// Concerns the level of an upgrade; the limit on how many of something can be owned is
// shopMaxNumber.
const std::vector<std::string> AllLanguages::shopMaxLevel = {
    "Maximum level", "Максимальный уровень", "Niveau maximum", "Maximale Stufe", "Nivel máximo", "Nível máximo",
    "أقصى مستوى", "最大レベル", "최대 레벨", "已达最高等级", "Cấp độ tối đa",
};

// Index 9 says that the limit has been reached, while index 0 only names it, so the text has to
// work as a message on its own and not as a label before a number.
const std::vector<std::string> AllLanguages::shopMaxNumber = {
    "Maximum number", "Максимальное количество", "Quantité maximale", "Maximale Anzahl", "Cantidad máxima",
    "Quantidade máxima", "أقصى عدد", "最大数", "최대 수량", "已达最大数量", "Số lượng tối đa",
};

// A package's note is start + " " + amount + " " + the coin or key ending.
const std::vector<std::string> AllLanguages::shopStartPurchase = {
    "You will have", "У тебя будет", "Vous aurez", "Du hast", "Tendrás", "Você terá", "سيكون لديك",
    "購入後すぐに", "구매 즉시", "购买后立即获得", "Bạn sẽ có",
};

// With an amount of 500, index 0 gives "You will have 500 coins right after the purchase." Indexes
// 7 to 9 say "right after the purchase" in shopStartPurchase already, so their endings are short,
// and index 9 is just "金币。". Entries carry no space at the front because the join adds it. Change
// the start and both endings of a language together, or the note may state the timing twice or not
// at all.
const std::vector<std::string> AllLanguages::shopEndCoinPurchase = {
    "coins right after the purchase.", "монет сразу после покупки.", "pièces juste après l'achat.",
    "Münzen direkt nach dem Kauf.", "monedas justo después de la compra.", "moedas logo após a compra.",
    "عملة فور إتمام الشراء.", "コインが手に入ります。", "코인을 받습니다.", "金币。", "xu ngay sau khi mua.",
};

// Shares its start with the coin note, so only the words after the amount may differ. Indexes 7 to
// 9 open with the counting word their grammar puts between a number and keys, such as "把" at index
// 9, which is why the coin ending can't be reused with one noun swapped. The Russian form "ключей"
// goes with amounts such as 5 or 20.
const std::vector<std::string> AllLanguages::shopEndKeysPurchase = {
    "keys right after the purchase.", "ключей сразу после покупки.", "clés juste après l'achat.",
    "Schlüssel direkt nach dem Kauf.", "llaves justo después de la compra.", "chaves logo após a compra.",
    "مفتاحًا فور إتمام الشراء.", "個のカギが手に入ります。", "개의 열쇠를 받습니다.", "把钥匙。",
    "chìa khóa ngay sau khi mua.",
};

// Copied whole into otherNameItemBonus as prize kind 2, so a new wording here also renames the
// mystery-box prize. The same name is written out again in shopDetailHoverboard and
// playUseHoverboard, which don't follow by themselves.
const std::vector<std::string> AllLanguages::shopHoverboard = {
    "HOVERBOARD", "ХОВЕРБОРД", "HOVERBOARD", "HOVERBOARD", "HOVERBOARD", "HOVERBOARD", "اللوح الطائر",
    "ホバーボード", "호버보드", "悬浮滑板", "VÁN BAY",
};

// Indexes 7 and 9 hold the same characters because Japanese and Chinese share the word; neither is
// a copy to be removed.
const std::vector<std::string> AllLanguages::shopChestBox = {
    "CHEST BOX", "СУНДУК", "COFFRE", "TRUHE", "COFRE", "BAÚ", "صندوق الكنز", "宝箱", "보물 상자", "宝箱", "RƯƠNG BÁU",
};

// Becomes prize kind 3 in otherNameItemBonus. What the item does is told by shopDetailHeadstart,
// which speaks of the hoverbike, so the two names belong to one item.
const std::vector<std::string> AllLanguages::shopHeadStart = {
    "HEADSTART", "БЫСТРЫЙ СТАРТ", "DÉPART ÉCLAIR", "TURBOSTART", "SALIDA RÁPIDA", "LARGADA RÁPIDA",
    "انطلاقة سريعة", "スタートダッシュ", "헤드스타트", "冲刺起跑", "KHỞI ĐẦU NHANH",
};

// Becomes prize kind 4 in otherNameItemBonus. Unlike the head start, its prize note is not shared
// with the shop.
const std::vector<std::string> AllLanguages::shopScoreBooster = {
    "SCOREBOOSTER", "УСИЛИТЕЛЬ ОЧКОВ", "BOOST DE SCORE", "PUNKTEBOOSTER", "POTENCIADOR", "TURBO DE PONTOS",
    "معزز النقاط", "スコアブースター", "점수 부스터", "分数加成", "TĂNG ĐIỂM",
};

const std::vector<std::string> AllLanguages::shopJetpack = {
    "JETPACK", "ДЖЕТПАК", "JETPACK", "JETPACK", "JETPACK", "JETPACK", "حقيبة نفاثة", "ジェットパック", "제트팩",
    "喷气背包", "BALO PHẢN LỰC",
};

const std::vector<std::string> AllLanguages::shopSneaker = {
    "SUPER SNEAKER", "СУПЕРКРОССОВКИ", "SUPER BASKETS", "SUPER-SNEAKER", "SUPERZAPATILLAS", "SUPERTÊNIS",
    "حذاء خارق", "スーパースニーカー", "슈퍼 운동화", "超级跑鞋", "GIÀY SIÊU TỐC",
};

const std::vector<std::string> AllLanguages::shopCoinMagnet = {
    "COIN MAGNET", "МАГНИТ ДЛЯ МОНЕТ", "AIMANT À PIÈCES", "MÜNZMAGNET", "IMÁN DE MONEDAS", "ÍMÃ DE MOEDAS",
    "مغناطيس العملات", "コインマグネット", "코인 자석", "金币磁铁", "NAM CHÂM HÚT XU",
};

// The factor 2 is part of the text, and its place varies: index 2 ends in "X2" while index 3
// starts with "2X". A different factor would mean editing each entry.
const std::vector<std::string> AllLanguages::shop2xMultiplier = {
    "2X MULTIPLIER", "МНОЖИТЕЛЬ X2", "MULTIPLICATEUR X2", "2X-MULTIPLIKATOR", "MULTIPLICADOR X2",
    "MULTIPLICADOR 2X", "مضاعف 2X", "スコア2倍", "점수 2배", "2倍积分", "NHÂN ĐIỂM X2",
};

// The name also appears inside shopDetailHeadstart and playUseHoverbike as plain text, so renaming
// the vehicle in one language takes an edit in all three lists.
const std::vector<std::string> AllLanguages::shopHoverbike = {
    "HOVERBIKE", "ХОВЕРБАЙК", "HOVERBIKE", "HOVERBIKE", "HOVERBIKE", "HOVERBIKE", "الدراجة الطائرة",
    "ホバーバイク", "호버바이크", "悬浮摩托", "XE BAY",
};

// Names no item, so one sentence can serve any upgrade that makes an effect last longer. An
// upgrade that improves something else would need a text of its own.
const std::vector<std::string> AllLanguages::shopDetailUpgrades = {
    "Increase time to use", "Увеличивает время действия", "Augmente la durée d'effet",
    "Verlängert die Wirkungsdauer", "Aumenta el tiempo de uso", "Aumenta o tempo de uso", "يزيد مدة الاستخدام",
    "効果時間がのびる", "사용 시간 증가", "延长使用时间", "Tăng thời gian sử dụng",
};

// States what the board protects against; how to start it is told by the prize note in
// otherInfoItemBonus and by playUseHoverboard.
const std::vector<std::string> AllLanguages::shopDetailHoverboard = {
    "If you hit an object while riding a hoverboard, your run won't end.",
    "Если на ховерборде врежешься в препятствие, забег не закончится.",
    "Si vous heurtez un obstacle en hoverboard, votre course ne s'arrête pas.",
    "Wenn du auf dem Hoverboard gegen ein Hindernis prallst, ist dein Lauf nicht vorbei.",
    "Si chocas con un obstáculo mientras vas en hoverboard, tu carrera no terminará.",
    "Se você bater em um obstáculo enquanto estiver no hoverboard, sua corrida não termina.",
    "إذا اصطدمت بعائق أثناء ركوب اللوح الطائر، فلن تنتهي جولتك.",
    "ホバーボードに乗っている間は、障害物にぶつかってもランが終わりません。",
    "호버보드를 타는 동안 장애물에 부딪혀도 달리기가 끝나지 않습니다.",
    "乘坐悬浮滑板时撞到障碍物，奔跑也不会结束。",
    "Nếu va phải chướng ngại vật khi đang cưỡi ván bay, lượt chạy của bạn sẽ không kết thúc.",
};

// The prizes it names are kinds 0 to 2 of otherNameItemBonus, and "and more" leaves room for the
// head start and the score booster. If one of the first three kinds were dropped, this sentence
// would have to change in each language.
const std::vector<std::string> AllLanguages::shopDetailChestbox = {
    "It is a mystery gift box, with ramdom prizes inside, such as, coins, keys, hoverboards and more.",
    "Это таинственный сундук со случайными призами: монетами, ключами, ховербордами и не только.",
    "Un coffre mystère rempli de prix aléatoires\u00a0: pièces, clés, hoverboards et bien plus.",
    "Eine geheimnisvolle Geschenkbox mit zufälligen Preisen wie Münzen, Schlüsseln, Hoverboards und mehr.",
    "Es una caja de regalo misteriosa con premios al azar, como monedas, llaves, hoverboards y mucho más.",
    "É uma caixa de presente misteriosa com prêmios aleatórios, como moedas, chaves, hoverboards e muito mais.",
    "صندوق هدايا غامض يحتوي على جوائز عشوائية، مثل العملات والمفاتيح والألواح الطائرة وغيرها.",
    "コイン、カギ、ホバーボードなど、ランダムな賞品が入ったミステリーボックスです。",
    "코인, 열쇠, 호버보드 등 무작위 상품이 들어 있는 미스터리 선물 상자입니다.",
    "这是一个神秘礼盒，里面装有金币、钥匙、悬浮滑板等随机奖品。",
    "Đây là hộp quà bí ẩn chứa phần thưởng ngẫu nhiên như xu, chìa khóa, ván bay và nhiều thứ khác.",
};

// Copied whole into otherInfoItemBonus as the note for prize kind 3, so it has to stay above that
// table and read well in both the shop and the mystery box.
const std::vector<std::string> AllLanguages::shopDetailHeadstart = {
    "Lets you use HOVERBIKE at any time.",
    "Позволяет сесть на ХОВЕРБАЙК в любой момент.",
    "Permet d'utiliser le HOVERBIKE à tout moment.",
    "Damit kannst du jederzeit das HOVERBIKE nutzen.",
    "Te permite usar la HOVERBIKE en cualquier momento.",
    "Permite usar a HOVERBIKE a qualquer momento.",
    "يتيح لك استخدام الدراجة الطائرة في أي وقت.",
    "いつでもホバーバイクを使えます。",
    "언제든지 호버바이크를 사용할 수 있습니다.",
    "可随时使用悬浮摩托。",
    "Cho phép bạn dùng XE BAY bất cứ lúc nào.",
};

// The mystery box has its own wording for this item, the last row of otherInfoItemBonus, so a
// change of meaning here has to be repeated there.
const std::vector<std::string> AllLanguages::shopDetailScoreBooster = {
    "Boost your score while running.",
    "Увеличивает очки во время забега.",
    "Augmente votre score pendant la course.",
    "Steigert deine Punkte beim Laufen.",
    "Aumenta tu puntuación mientras corres.",
    "Aumenta sua pontuação durante a corrida.",
    "يعزز نقاطك أثناء الجري.",
    "走っている間のスコアをアップ。",
    "달리는 동안 점수를 올려 줍니다.",
    "奔跑时提升你的得分。",
    "Tăng điểm khi bạn đang chạy.",
};

// Store packages, smallest first; a product names its title by index here.
const std::vector<std::vector<std::string>> AllLanguages::shopPackage = {
    {"SMALL PACKAGE", "МАЛЫЙ НАБОР", "PETIT PACK", "KLEINES PAKET", "PAQUETE PEQUEÑO", "PACOTE PEQUENO",
     "حزمة صغيرة", "スモールパック", "소형 패키지", "小礼包", "GÓI NHỎ"},
    {"BIG PACKAGE", "БОЛЬШОЙ НАБОР", "GRAND PACK", "GROSSES PAKET", "PAQUETE GRANDE", "PACOTE GRANDE",
     "حزمة كبيرة", "ビッグパック", "대형 패키지", "大礼包", "GÓI LỚN"},
    {"LAVISH PACKAGE", "ЩЕДРЫЙ НАБОР", "PACK DE LUXE", "LUXUSPAKET", "PAQUETE DE LUJO", "PACOTE DE LUXO",
     "حزمة فاخرة", "ゴージャスパック", "호화 패키지", "豪华礼包", "GÓI XA HOA"},
};

// Mystery-box prize kinds: coins, keys, hoverboard, head start, score booster. The last three are the
// shop's own names, defined above in this file so they are built first.
const std::vector<std::vector<std::string>> AllLanguages::otherNameItemBonus = {
    {"COIN PACKAGE", "НАБОР МОНЕТ", "PACK DE PIÈCES", "MÜNZPAKET", "PAQUETE DE MONEDAS", "PACOTE DE MOEDAS",
     "حزمة عملات", "コインパック", "코인 패키지", "金币礼包", "GÓI XU"},
    {"KEY PACKAGE", "НАБОР КЛЮЧЕЙ", "PACK DE CLÉS", "SCHLÜSSELPAKET", "PAQUETE DE LLAVES", "PACOTE DE CHAVES",
     "حزمة مفاتيح", "カギパック", "열쇠 패키지", "钥匙礼包", "GÓI CHÌA KHÓA"},
    shopHoverboard,
    shopHeadStart,
    shopScoreBooster,
};

// Row n explains the prize named in row n of otherNameItemBonus, so the two tables must keep the
// same rows in the same order. For example, [1][3] is the German key note and goes with
// "SCHLÜSSELPAKET". Swapped indexes aren't always out of range: [3][1] is also valid, but yields
// the Russian head-start note. The hoverboard row tells how to use the board, while
// shopDetailHoverboard tells what it does.
const std::vector<std::vector<std::string>> AllLanguages::otherInfoItemBonus = {
    {"You can use it to shop for items and upgrades.",
     "На них можно покупать предметы и улучшения.",
     "Utilisez-les pour acheter des objets et des améliorations.",
     "Damit kannst du Gegenstände und Upgrades kaufen.",
     "Úsalas para comprar objetos y mejoras.",
     "Use-as para comprar itens e melhorias.",
     "يمكنك استخدامها لشراء العناصر والترقيات.",
     "アイテムやアップグレードの購入に使えます。",
     "아이템과 업그레이드를 구매하는 데 사용할 수 있습니다.",
     "可用于购买道具和升级。",
     "Bạn có thể dùng để mua vật phẩm và nâng cấp."},
    {"Helps you revive when you crash.",
     "Помогают продолжить забег после столкновения.",
     "Vous permettent de repartir après une chute.",
     "Damit machst du nach einem Unfall weiter.",
     "Te ayudan a revivir cuando chocas.",
     "Ajudam você a reviver quando bater.",
     "تساعدك على مواصلة الجري عند الاصطدام.",
     "クラッシュしたときに復活できます。",
     "충돌했을 때 부활할 수 있게 도와줍니다.",
     "撞车后可帮助你复活。",
     "Giúp bạn hồi sinh khi bị va chạm."},
    {"Double-click to use when you are running.",
     "Коснись дважды во время забега, чтобы использовать.",
     "Touchez deux fois pendant la course pour l'utiliser.",
     "Beim Laufen doppelt tippen, um es zu nutzen.",
     "Toca dos veces mientras corres para usarlo.",
     "Toque duas vezes durante a corrida para usar.",
     "انقر مرتين أثناء الجري لاستخدامه.",
     "走っている間にダブルタップで使用。",
     "달리는 중에 두 번 탭하여 사용하세요.",
     "奔跑时双击即可使用。",
     "Chạm hai lần khi đang chạy để sử dụng."},
    shopDetailHeadstart,
    {"Boost your score on the go.",
     "Повышает очки прямо на бегу.",
     "Booste votre score en pleine course.",
     "Pusht deine Punkte unterwegs.",
     "Aumenta tu puntuación sobre la marcha.",
     "Turbine sua pontuação na corrida.",
     "عزّز نقاطك وأنت تجري.",
     "走りながらスコアをアップ。",
     "달리면서 점수를 올리세요.",
     "边跑边提升得分。",
     "Tăng điểm ngay khi đang chạy."},
};
