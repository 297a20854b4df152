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
};
