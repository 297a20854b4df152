#pragma once
#include <string>
#include <utility>
#include <vector>

#include "state/modules.h"

// One scene's code list: the segment codes in the order the street plays them.
class ListCodeTerrain {
public:
    std::vector<std::string> listTerrain;
    ListCodeTerrain() = default;
    explicit ListCodeTerrain(std::vector<std::string> codes) : listTerrain(std::move(codes)) {}
};

// One scene's pooled segment instances, one per code-list entry and in the same order.
class ListUseTerrain {
public:
    std::vector<ObjectHandle> listTerrain;
    ListUseTerrain() = default;
    explicit ListUseTerrain(std::vector<ObjectHandle> instances) : listTerrain(std::move(instances)) {}
};
