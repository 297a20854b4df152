/*
 * Collects a segment's placeable objects with their starting positions, and puts them back each
 * time the segment is reused. GetStart must fill the lists before Restart has anything to work on.
 * Restart then either does all the work at once or sets startReset, and onFrame does it in small
 * portions. Both ways hide the alternatives first and arm the displays after.
 */
#include "world/terrain_information.h"

#include <utility>

#include "platform/core/scene_object.h"
#include "world/barrier_controller.h"
#include "world/item_information.h"

namespace {
bool IsPlaceable(engine::SceneObject* obj) {
    return obj->get<BarrierController>() || obj->get<ItemInformation>();
}

void AddGrandchildren(engine::SceneObject* container, std::vector<ObjectHandle>& into) {
    if (!container) return;
    for (engine::SceneObject* group : container->children())
        for (engine::SceneObject* item : group->children()) into.emplace_back(item);
}

void AddChildren(engine::SceneObject* container, std::vector<ObjectHandle>& into) {
    if (!container) return;
    for (engine::SceneObject* child : container->children()) into.emplace_back(child);
}
}  // namespace

// Clears before collecting, so a repeated call rebuilds the lists without duplicates.
void TerrainInformation::GetStart() {
    listDisplays.clear();
    listInsteads.clear();
    AddChildren(containDisplays.get(), listDisplays);
    AddChildren(containInsteads.get(), listInsteads);
    AddGrandchildren(coinDisplays.get(), listDisplays);
    AddGrandchildren(coinInsteads.get(), listInsteads);
    for (const ObjectHandle& source : listObjectChilds) {
        engine::SceneObject* obj = source.get();
        if (!obj) continue;
        // An entry that is itself a barrier or item is taken directly; otherwise it counts as a
        // group and its children are taken.
        if (IsPlaceable(obj))
            listDisplays.emplace_back(obj);
        else
            AddChildren(obj, listDisplays);
    }
    listOriginPointDisplays.clear();
    listOriginPointInsteads.clear();
    // Positions are matched to objects by index, entry i here belonging to entry i of the object
    // list.
    for (const ObjectHandle& d : listDisplays) listOriginPointDisplays.push_back(d->localPosition());
    for (const ObjectHandle& a : listInsteads) listOriginPointInsteads.push_back(a->localPosition());
}

void TerrainInformation::HideInstead(std::size_t i) {
    if (engine::SceneObject* alt = listInsteads[i].get()) {
        alt->setLocalPosition(listOriginPointInsteads[i]);
        alt->setShown(false);
    }
}

void TerrainInformation::ArmDisplay(std::size_t i) {
    engine::SceneObject* display = listDisplays[i].get();
    if (!display) return;
    // The object may have moved during its last use, so its place is restored before it starts
    // again.
    display->setLocalPosition(listOriginPointDisplays[i]);
    display->setShown(true);
    if (auto* barrier = display->get<BarrierController>())
        barrier->CallStart();
    else if (auto* item = display->get<ItemInformation>())
        item->CallStart();
}

void TerrainInformation::Restart(bool handleSafe) {
    if (auto* side = objectTwoSide.get()) side->setShown(Modules::reducedEffect != 2);
    if (handleSafe) {
        // Resetting the counters makes a restart during unfinished work begin again from the first
        // alternative.
        runReset = 0;
        typeReset = 0;
        startReset = true;
        return;
    }
    startReset = false;
    // Alternatives must be hidden first, since arming a display may show one in its place and a
    // later hide would undo that.
    for (std::size_t i = 0; i < listInsteads.size(); ++i) HideInstead(i);
    for (std::size_t i = 0; i < listDisplays.size(); ++i) ArmDisplay(i);
}

void TerrainInformation::onFrame() {
    // Each pass costs one operation, also those that only change phase. Five alternatives and
    // twelve displays need 5 + 1 + 12 + 1 = 19, so two frames at the default of 10.
    for (int op = 0; startReset && op < handelPerTime; ++op) {
        if (typeReset == 0) {
            if (runReset < static_cast<int>(listInsteads.size())) {
                HideInstead(runReset++);
            } else {
                typeReset = 1;
                runReset = 0;
            }
        } else if (runReset < static_cast<int>(listDisplays.size())) {
            ArmDisplay(runReset++);
        } else {
            runReset = 0;
            typeReset = 0;
            startReset = false;
        }
    }
}

bool TerrainInformation::CheckMoveObject(engine::SceneObject* go) {
    auto* barrier = go ? go->get<BarrierController>() : nullptr;
    return barrier && barrier->speedMove < 0;
}

float TerrainInformation::GetPointObject(engine::SceneObject* go) {
    if (!go) return 0;
    float z = go->position().z;
    // A barrier is measured at its near end: z = 30 with length 8 gives 26.
    if (auto* barrier = go->get<BarrierController>()) z -= 0.5f * barrier->lengthBarrier;
    return z;
}

void TerrainInformation::SortByNearEnd(std::vector<ObjectHandle>& list) {
    const std::size_t count = list.size();
    // Objects with negative speedMove come first, and within each group the nearest end leads.
    // Still objects at 12 and 5 with a mover at 40 end up as 40, 5, 12.
    for (std::size_t i = 0; i + 1 < count; ++i)
        for (std::size_t j = i; j < count; ++j) {
            bool movingI = CheckMoveObject(list[i].get());
            bool movingJ = CheckMoveObject(list[j].get());
            if (movingI && !movingJ) continue;
            if ((movingJ && !movingI) || GetPointObject(list[j].get()) < GetPointObject(list[i].get()))
                std::swap(list[i], list[j]);
        }
}

void TerrainInformation::SortListDisplays() { SortByNearEnd(listDisplays); }
void TerrainInformation::SortListInsteads() { SortByNearEnd(listInsteads); }
