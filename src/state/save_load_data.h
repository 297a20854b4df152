#pragma once
#include <array>
#include <string>
#include <vector>

// Guarded access to player data: each value is stored in plain and, scrambled with a Vigenère-style
// shift, under the same name + "mh"; a value whose twin does not match reads as absent.
class SaveLoadData {
public:
    SaveLoadData() = delete;

    static inline std::string khoaBiMat = "";  // set from GameSettings before first use
    static const std::array<std::string, 67> banKyTu;

    static std::vector<int> ViTriPhanTuKhoa(const std::string& chuoi, const std::string& khoa);
    static std::string MaHoaVigenere(const std::string& banro, const std::string& khoa);
    static std::string GiaiMaVigenere(const std::string& banma, const std::string& khoa);
    static void SaveData(const std::string& varName, const std::string& data, bool MaHoa);
    static std::string LoadData(const std::string& varName, bool MaHoa);
    static void DeleteVar(const std::string& varName);

    // The key in force: khoaBiMat, or the built-in default while it has not been set.
    static const std::string& Key();

    // While one is alive, SaveData and DeleteVar leave the flush to it, so every value written inside
    // reaches disk in one flush or not at all (a purchase's grant and its receipt mark).
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        // Flushes now (the outermost batch only); true when everything is safely stored.
        bool Commit();

    private:
        bool committed_ = false;
    };

private:
    static void Flush();
    static inline int openBatches_ = 0;
};
