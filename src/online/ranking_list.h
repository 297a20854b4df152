#pragma once
#include <functional>
#include <vector>

#include "online/ranking_rows.h"
#include "platform/core/math.h"

namespace engine {
class Runtime;
class SceneObject;
class UiImage;
}  // namespace engine

// Builds one ranking list of the rankings page from its tab's template, for the country and race
// tabs and for the friends tab (whose rows the social-network controller fetches):
// the template has a child "Content" holding one row "Item" with the children "Avatar" (picture),
// "Name", "Score" and "Index" (texts). The first row uses "Item" itself, every later one a copy
// under "Content"; a row shows its line number + 1 and is striped with Modules::colorListLine on
// odd line numbers, so skipped lines of a reply keep their place in the numbering. `onRow` runs
// for each row built, with the row's picture (the caller starts its avatar loader there).
// Returns the new list, placed under `parent` at `point` (local), or null without a template.
using RankingRowBuilt = std::function<void(const NumberedRankingRow& row, engine::UiImage* avatar)>;
engine::SceneObject* BuildRankingList(engine::Runtime& rt, const engine::SceneObject* listTemplate,
                                      engine::SceneObject* parent, engine::Vec3 point,
                                      const std::vector<NumberedRankingRow>& rows, const RankingRowBuilt& onRow);
