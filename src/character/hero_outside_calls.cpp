/*
 * Gives the hero code short calls into the camera, chasers, item panels, pages, shadow and
 * animations. The helpers look their target up afresh on each call instead of storing it, and
 * where a single object or component is missing they do nothing or return a neutral value. The
 * camera helpers build on CameraObject and FollowCamera, while the chaser and page helpers loop
 * over lists that may be empty.
 */
#include "character/hero_outside_calls.h"

#include <algorithm>
#include <vector>

#include "character/camera_controller.h"
#include "character/enemy_controller.h"
#include "character/panel_show_use_item.h"
#include "character/play_sparks_skis.h"
#include "character/shadow_fixed.h"
#include "flow/message_save_me.h"
#include "flow/page_main_game.h"
#include "platform/animation/animation_state_machine.h"
#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "state/find_all.h"
#include "world/change_height_fog.h"

namespace hero_calls {
namespace {

// The chaser is created under the main page's root.
std::vector<EnemyController*> Chasers() { return FindAll<EnemyController>(Modules::containMainGame.get()); }

// The main page sits on the main camera, outside the main page's root.
std::vector<PageMainGame*> MainPages() {
    // Wraps the single page in a list, so callers loop over one entry or none and need no null
    // check.
    PageMainGame* page = PageMainGame::Find();
    return page ? std::vector<PageMainGame*>{page} : std::vector<PageMainGame*>{};
}

}  // namespace

engine::SceneObject* CameraObject() {
    engine::Camera* cam = engine::Camera::main();
    return cam ? cam->object() : nullptr;
}

CameraController* FollowCamera() {
    engine::SceneObject* o = CameraObject();
    return o ? o->get<CameraController>() : nullptr;
}

void ResetTimeFollow() {
    if (CameraController* c = FollowCamera()) c->ResetTimeFollow();
}

void SetTimeFollow(float seconds) {
    if (CameraController* c = FollowCamera()) c->timeFollow = seconds;
}

float OriginTimeFollow() {
    CameraController* c = FollowCamera();
    // Without a follow camera the value comes from a default-constructed CameraController, so
    // callers still get its built-in default.
    return c ? c->originTimeFollow : CameraController{}.originTimeFollow;
}

void LowerPitch(float degrees) {
    engine::SceneObject* o = CameraObject();
    if (!o) return;
    engine::Vec3 e = o->euler();
    float pitch = e.x > 180 ? e.x - 360 : e.x;  // angles read back in 0..360: a slight upward tilt is negative
    // The pitch stops at level and never turns upward. With 1 degree to take off, 30 becomes 29,
    // while 350 reads as -10 and ends at 0; without the conversion it would become 349.
    e.x = std::max(0.0f, pitch - degrees);
    o->setEuler(e);
}

void EnableHeightFog(bool on, bool reset) {
    engine::SceneObject* o = CameraObject();
    ChangeHeightFog* fog = o ? o->get<ChangeHeightFog>() : nullptr;
    if (!fog) return;
    // The reset comes before the switch and does not depend on it, so a call can restore the
    // values and turn the fog off together.
    if (reset) fog->ResetValue();
    fog->setEnabled(on);
}

void ChaserShowMesh() {
    for (EnemyController* e : Chasers()) e->ShowMesh();
}

void ChaserHideMesh() {
    for (EnemyController* e : Chasers()) e->HideMesh();
}

void ChaserSetNearFarPoint(bool newPointX) {
    for (EnemyController* e : Chasers()) e->SetNearFarPoint(newPointX);
}

bool HasPanel(TypeItems kind) { return !PanelShowUseItem::OpenPanels(kind).empty(); }

void RemovePanels(TypeItems kind) {
    for (PanelShowUseItem* p : PanelShowUseItem::OpenPanels(kind)) p->RemovePanel(true);
}

SpriteRef IconItem(int index) {
    // An index outside the list yields an empty SpriteRef. The size is cast to int so that the
    // comparison stays signed.
    if (index < 0 || index >= static_cast<int>(Modules::listIconItem.size())) return {};
    return Modules::listIconItem[index];
}

void OpenSaveMe() {
    engine::SceneObject* box = Modules::mesSaveMeBox.get();
    // Without the box nothing is opened and no message is started.
    if (!box) return;
    box->setShown(true);
    FireTrigger(box, "TriOpen");
    for (MessageSaveMe* m : FindAll<MessageSaveMe>(box)) m->StartShowMessage();
}

void StopRecording() {
    for (PageMainGame* p : MainPages()) p->ButtonStopRecord();
}

void HideChallengeLater() {
    // The lambda copies the pointer p, since the loop variable is gone when the call runs two
    // seconds later.
    for (PageMainGame* p : MainPages()) p->callAfter("AudoHideChallenge", 2.0f, [p] { p->AudoHideChallenge(); });
}

void ShadowSetActive(engine::SceneObject* hero, bool on) {
    if (auto* s = hero ? hero->get<ShadowFixed>() : nullptr) s->SetActiveShadow(on);
}

void ShadowRemove(engine::SceneObject* hero) {
    if (auto* s = hero ? hero->get<ShadowFixed>() : nullptr) {
        s->RemoveShadow();
        // Destroys the ShadowFixed component, not the hero, after it has removed its shadow.
        s->destroy();
    }
}

void PlaySparks(engine::SceneObject* board, bool leftSide) {
    for (PlaySparksSkis* s : FindAll<PlaySparksSkis>(board)) s->PlayParticle(leftSide);
}

void FireTrigger(engine::SceneObject* obj, const char* trigger) {
    if (!obj) return;
    if (auto* sm = obj->get<engine::AnimationStateMachine>()) sm->setTrigger(trigger);
}

bool InAnimationState(engine::SceneObject* obj, const char* state) {
    auto* sm = obj ? obj->get<engine::AnimationStateMachine>() : nullptr;
    // False also covers a missing object or state machine, so it does not prove that another state
    // is playing.
    return sm && sm->isInState(state);
}

}  // namespace hero_calls
