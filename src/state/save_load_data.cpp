/*
 * Writes string values to the preference store, optionally beside a scrambled twin, and checks
 * that twin on loading. Scrambling turns the key into one shift per text position and adds it to
 * the character's index in banKyTu; unscrambling subtracts the same shifts, so both sides need the
 * same key. Saves and deletes flush at once unless a Batch is open, when the shared openBatches_
 * counter holds the flush back for the outermost one.
 */
#include "state/save_load_data.h"

#include "platform/platform_services.h"
#include "platform/services/preference_store.h"
#include "state/game_settings.h"

// A fixed permutation of the 67 characters; stored data depends on this order, so it never changes.
const std::array<std::string, 67> SaveLoadData::banKyTu = {
    "q", "7", "M", "a", ";", "Z", "3", "k", "T", "x", "0", "B", "w", "-", "e", "R", "5", "j",
    "H", "u", "c", "9", "N", "o", ".", "G", "s", "1", "L", "f", "Y", "i", "4", "D", "v", ",",
    "P", "b", "8", "K", "n", "W", "g", "2", "S", "z", "/", "A", "t", "6", "E", "m", "J", "y",
    "Q", "d", "C", "r", "U", "h", "F", "p", "V", "l", "I", "O", "X"};

namespace {
constexpr int N = 67;

int indexOf(char c) {
    for (int i = 0; i < N; ++i)
        if (SaveLoadData::banKyTu[i][0] == c) return i;
    return -1;
}

engine::PreferenceStore* store() { return engine::services().preferences; }
}  // namespace

const std::string& SaveLoadData::Key() { return khoaBiMat.empty() ? GameSettings::defaultScrambleKey : khoaBiMat; }

// Cuts or repeats khoa to the length of chuoi, then maps it to table indexes. For 7 characters and
// a key of 3, the key goes in twice, followed by its first character.
std::vector<int> SaveLoadData::ViTriPhanTuKhoa(const std::string& chuoi, const std::string& khoa) {
    const std::size_t n = chuoi.size(), m = khoa.size();
    std::string k;
    if (n < m) {
        k = khoa.substr(0, n);
    } else if (m < n) {
        if (m == 0) return std::vector<int>(n, 0);
        std::size_t q = n / m, r = n - q * m;
        for (std::size_t i = 0; i < q; ++i) k += khoa;
        k += khoa.substr(0, r);
    } else {
        k = khoa;
    }
    std::vector<int> P(n, 0);
    std::size_t c = 0;
    for (std::size_t i = 0; i < n; ++i) {
        int idx = indexOf(k[i]);
        // A key character outside the table takes no slot: later indexes move forward and the tail
        // stays 0.
        if (idx >= 0) P[c++] = idx;
    }
    return P;
}

std::string SaveLoadData::MaHoaVigenere(const std::string& banro, const std::string& khoa) {
    std::vector<int> P = ViTriPhanTuKhoa(banro, khoa);
    std::string out;
    for (std::size_t i = 0; i < banro.size(); ++i) {
        int j = indexOf(banro[i]);
        if (j < 0) continue;
        // With shift 3, "X" at index 66 gives 69 % 67 = 2, which is "M".
        out += banKyTu[(P[i] + j) % N];
    }
    return out;
}

std::string SaveLoadData::GiaiMaVigenere(const std::string& banma, const std::string& khoa) {
    std::vector<int> P = ViTriPhanTuKhoa(banma, khoa);
    std::string out;
    for (std::size_t i = 0; i < banma.size(); ++i) {
        int j = indexOf(banma[i]);
        if (j < 0) continue;
        int t = j - P[i];
        // Undoes the wrap: "M" at 2 minus shift 3 is -1, and adding 67 gives 66, "X" again.
        if (t < 0) t += N;
        out += banKyTu[t];
    }
    return out;
}

void SaveLoadData::SaveData(const std::string& varName, const std::string& data, bool MaHoa) {
    auto* s = store();
    if (!s) return;
    s->setString(varName, data);
    if (MaHoa) s->setString(varName + "mh", MaHoaVigenere(data, Key()));
    Flush();
}

std::string SaveLoadData::LoadData(const std::string& varName, bool MaHoa) {
    auto* s = store();
    if (!s) return "";
    std::string plain = s->getString(varName, "");
    if (!MaHoa) return plain;
    std::string twin = s->getString(varName + "mh", "");
    // A guarded load needs a twin written by a save with MaHoa set, under the key now in force. An
    // empty stored value gives the same result as a missing one.
    if (!plain.empty() && !twin.empty() && GiaiMaVigenere(twin, Key()) == plain) return plain;
    return "";
}

void SaveLoadData::DeleteVar(const std::string& varName) {
    auto* s = store();
    if (!s) return;
    s->deleteKey(varName);
    s->deleteKey(varName + "mh");
    Flush();
}

void SaveLoadData::Flush() {
    if (openBatches_ > 0) return;
    if (auto* s = store()) s->flush();
}

SaveLoadData::Batch::Batch() { ++openBatches_; }

SaveLoadData::Batch::~Batch() {
    if (!committed_) Commit();
}

bool SaveLoadData::Batch::Commit() {
    if (committed_) return true;
    // Set before the count drops, so the destructor cannot lower openBatches_ a second time after
    // an explicit Commit.
    committed_ = true;
    if (--openBatches_ > 0) return true;  // the outer batch flushes
    auto* s = store();
    return s && s->flush();
}
