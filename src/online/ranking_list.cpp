/*
 * Builds a tab's ranking list by copying its template and filling one row per entry, in the order
 * given. A row without one of its text or picture children is still built, and the caller's onRow
 * then gets a null picture. No earlier list is removed here; PageAchievement::BuildList does that
 * before it calls.
 */
#include "online/ranking_list.h"

#include <string>

#include "platform/core/runtime.h"
#include "platform/ui/ui_image.h"
#include "platform/ui/ui_text.h"
#include "state/modules.h"

namespace {

void SetText(engine::SceneObject* row, const char* child, const std::string& text) {
    engine::SceneObject* obj = Modules::GetChildGameObject(row, child);
    if (auto* label = obj ? obj->get<engine::UiText>() : nullptr) label->text = text;
}

}  // namespace

engine::SceneObject* BuildRankingList(engine::Runtime& rt, const engine::SceneObject* listTemplate,
                                      engine::SceneObject* parent, engine::Vec3 point,
                                      const std::vector<NumberedRankingRow>& rows, const RankingRowBuilt& onRow) {
    if (!listTemplate) return nullptr;
    engine::SceneObject& list = rt.copy(*listTemplate, parent);
    list.setLocalPosition(point);
    engine::SceneObject* content = Modules::GetChildGameObject(&list, "Content");
    engine::SceneObject* item = Modules::GetChildGameObject(content, "Item");
    // A template without "Content" or "Item" gives back the bare copy, with no rows filled and no
    // call to onRow.
    if (!content || !item) return &list;
    // Copies are made from the untouched template row, so no row inherits another's stripe.
    const engine::SceneObject* rowTemplate = Modules::GetChildGameObject(
        Modules::GetChildGameObject(const_cast<engine::SceneObject*>(listTemplate), "Content"), "Item");
    // With no rows the item is hidden, so the template's own row does not show as an entry.
    item->setShown(!rows.empty());
    bool first = true;
    for (const NumberedRankingRow& numbered : rows) {
        engine::SceneObject* row = first ? item : &rt.copy(*rowTemplate, content);
        first = false;
        if (numbered.line % 2 == 1)
            if (auto* back = row->get<engine::UiImage>()) back->color = Modules::colorListLine;
        SetText(row, "Name", numbered.row.name);
        engine::SceneObject* avatar = Modules::GetChildGameObject(row, "Avatar");
        if (onRow) onRow(numbered, avatar ? avatar->get<engine::UiImage>() : nullptr);
        SetText(row, "Score", numbered.row.score);
        SetText(row, "Index", std::to_string(numbered.line + 1));
    }
    return &list;
}
