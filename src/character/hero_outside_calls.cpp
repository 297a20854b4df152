#include "character/hero_outside_calls.h"

#include <type_traits>
#include <vector>

#include "platform/animation/animation_state_machine.h"
#include "platform/core/scene_object.h"
#include "platform/render/camera.h"
#include "world/change_height_fog.h"

#if __has_include("character/camera_controller.h")
#include "character/camera_controller.h"
#define HERO_HAS_CAMERA 1
#endif
#if __has_include("character/enemy_controller.h")
#include "character/enemy_controller.h"
#define HERO_HAS_CHASER 1
#endif
#if __has_include("character/panel_show_use_item.h")
#include "character/panel_show_use_item.h"
#define HERO_HAS_PANELS 1
#endif
#if __has_include("character/shadow_fixed.h")
#include "character/shadow_fixed.h"
#define HERO_HAS_SHADOW 1
#endif
#if __has_include("character/play_sparks_skis.h")
#include "character/play_sparks_skis.h"
#define HERO_HAS_SPARKS 1
#endif
#if __has_include("flow/message_save_me.h")
#include "flow/message_save_me.h"
#define HERO_HAS_SAVE_ME 1
#endif
#if __has_include("flow/page_main_game.h")
#include "flow/page_main_game.h"
#define HERO_HAS_MAIN_PAGE 1
#endif
#if __has_include("monetisation/ad_manager.h")
#include "monetisation/ad_manager.h"
#define HERO_HAS_ADS 1
#endif
#if __has_include("online/network_magnager.h")
#include "online/network_magnager.h"
#define HERO_HAS_ROOMS 1
#endif

namespace hero_calls {
namespace {

engine::SceneObject* MainCameraObject() {
    engine::Camera* cam = engine::Camera::main();
    return cam ? cam->object() : nullptr;
}

// Components of type T on `root` and below, hidden ones included.
template <class T>
std::vector<T*> FindAll(engine::SceneObject* root) {
    std::vector<T*> out;
    if (root) root->collectInChildren(out, true);
    return out;
}

#ifdef HERO_HAS_CAMERA
template <class C = CameraController>
C* Cam() {
    engine::SceneObject* o = MainCameraObject();
    return o ? o->get<C>() : nullptr;
}
#endif

#ifdef HERO_HAS_CHASER
template <class E = EnemyController>
std::vector<E*> Chasers() {
    return FindAll<E>(Modules::containMainGame.get());
}
#endif

// Shared routines of Modules that other subsystems add; resolved when they exist.
template <class M = Modules>
void ModulesPlayFree(const AudioClipRef& clip) {
    if constexpr (requires { M::PlayAudioClipFree(clip, false); }) M::PlayAudioClipFree(clip, false);
}
template <class M = Modules>
void ModulesPlayLoop(const AudioClipRef& clip, engine::SceneObject* at) {
    if constexpr (requires { M::PlayAudioClipLoop(clip, at); }) M::PlayAudioClipLoop(clip, at);
}
template <class M = Modules>
void ModulesGameOver() {
    if constexpr (requires { M::HandleGameOver(); }) M::HandleGameOver();
}
template <class M = Modules>
void ModulesAllowHoverbike(bool v) {
    if constexpr (requires { M::SetAllowHoverbike(v); })
        M::SetAllowHoverbike(v);
    else
        M::allowUseHoverbike = v;  // keeps the flag right until the button side exists
}
template <class M = Modules>
void ModulesEffectAddPoint(int value) {
    if constexpr (requires {
                      M::ShowPanelEffectAddPoint(value, engine::Vec3{}, M::containEffectAddPoint.get(), 0.3f);
                  })
        M::ShowPanelEffectAddPoint(value, engine::Vec3{}, M::containEffectAddPoint.get(), 0.3f);
}
template <class M = Modules>
void ModulesBonus(int index, int amount) {
    if constexpr (requires { M::BonusMissionsChallenge(index, std::string(), amount, engine::Vec3{}); })
        M::BonusMissionsChallenge(index, std::string(), amount, engine::Vec3{});
}
template <class M = Modules>
void ModulesMissions() {
    if constexpr (requires { M::UpdateValueMissions(); }) M::UpdateValueMissions();
}
template <class M = Modules>
void ModulesChallenge() {
    if constexpr (requires { M::UpdateValueChallenge(); }) M::UpdateValueChallenge();
}
template <class M = Modules>
void ModulesPanel(TypeItems kind, const SpriteRef& icon) {
    if constexpr (requires { M::SetPanelShowItem(kind, icon); }) M::SetPanelShowItem(kind, icon);
}

#ifdef HERO_HAS_ROOMS
// Calls `call` on the room manager of `o` when its class offers it.
template <class R = NetworkMagnager, class Call>
void RoomCall(engine::SceneObject* o, Call call) {
    if constexpr (std::is_invocable_v<Call, R&>) {
        if (auto* m = o->get<R>()) call(*m);
    }
}
#endif

}  // namespace

void ResetTimeFollow() {
#ifdef HERO_HAS_CAMERA
    if (auto* c = Cam()) c->ResetTimeFollow();
#endif
}

void SetTimeFollow(float seconds) {
#ifdef HERO_HAS_CAMERA
    if (auto* c = Cam()) c->timeFollow = seconds;
#else
    (void)seconds;
#endif
}

float OriginTimeFollow() {
#ifdef HERO_HAS_CAMERA
    if (auto* c = Cam()) return c->originTimeFollow;
#endif
    return 0.25f;
}

void LowerPitch(float degrees) {
    engine::SceneObject* o = MainCameraObject();
    if (!o) return;
    engine::Vec3 e = o->euler();
    float pitch = e.x > 180 ? e.x - 360 : e.x;
    e.x = std::max(0.0f, pitch - degrees);
    o->setEuler(e);
}

void SetPointAngle(engine::Vec3 point, engine::Vec3 angle, float timeStay, float timeFollow) {
#ifdef HERO_HAS_CAMERA
    if (auto* c = Cam()) c->SetPointAngle(point, angle, timeStay, timeFollow);
#else
    (void)point, (void)angle, (void)timeStay, (void)timeFollow;
#endif
}

void FollowObject(engine::SceneObject* target) {
#ifdef HERO_HAS_CAMERA
    if (auto* c = Cam()) c->SetObjectFollow(target);
#else
    (void)target;
#endif
}

void UpdateDeltaPoint(engine::Vec3 addMore) {
#ifdef HERO_HAS_CAMERA
    if (auto* c = Cam()) c->UpdateDeltaPoint(addMore);
#else
    (void)addMore;
#endif
}

void ResetDeltaPoint() {
#ifdef HERO_HAS_CAMERA
    if (auto* c = Cam()) c->ResetDeltaPoint();
#endif
}

engine::SceneObject* CameraObject() { return MainCameraObject(); }

void EnableHeightFog(bool on, bool reset) {
    engine::SceneObject* o = MainCameraObject();
    ChangeHeightFog* fog = o ? o->get<ChangeHeightFog>() : nullptr;
    if (!fog) return;
    if (reset) fog->ResetValue();
    fog->setEnabled(on);
}

void ChaserShowMesh() {
#ifdef HERO_HAS_CHASER
    for (auto* e : Chasers()) e->ShowMesh();
#endif
}

void ChaserHideMesh() {
#ifdef HERO_HAS_CHASER
    for (auto* e : Chasers()) e->HideMesh();
#endif
}

void ChaserSetNearFarPoint(bool newPointX) {
#ifdef HERO_HAS_CHASER
    for (auto* e : Chasers()) e->SetNearFarPoint(newPointX);
#else
    (void)newPointX;
#endif
}

bool HasPanel(TypeItems kind) {
#ifdef HERO_HAS_PANELS
    engine::SceneObject* box = Modules::containMesItems.get();
    if (!box) return false;
    for (engine::SceneObject* ch : box->children())
        if (auto* p = ch->get<PanelShowUseItem>(); p && p->codeItemNow == kind) return true;
#else
    (void)kind;
#endif
    return false;
}

void RemovePanels(TypeItems kind) {
#ifdef HERO_HAS_PANELS
    engine::SceneObject* box = Modules::containMesItems.get();
    if (!box) return;
    std::vector<engine::SceneObject*> children = box->children();  // closing may reorder the column
    for (engine::SceneObject* ch : children)
        if (auto* p = ch->get<PanelShowUseItem>(); p && p->codeItemNow == kind) p->RemovePanel(true);
#else
    (void)kind;
#endif
}

void SetPanelShowItem(TypeItems kind, int iconIndex) {
    SpriteRef icon;
    if (iconIndex >= 0 && iconIndex < static_cast<int>(Modules::listIconItem.size()))
        icon = Modules::listIconItem[iconIndex];
    ModulesPanel(kind, icon);
}

void PlaySound(const AudioClipRef& clip) {
    if (clip) ModulesPlayFree(clip);
}

void PlayLoop(const AudioClipRef& clip, engine::SceneObject* at) {
    if (clip && at) ModulesPlayLoop(clip, at);
}

void HandleGameOver() { ModulesGameOver(); }
void SetAllowHoverbike(bool value) { ModulesAllowHoverbike(value); }
void ShowEffectAddPoint(int value) { ModulesEffectAddPoint(value); }
void BonusMissionsChallenge(int indexBonus, int amount) { ModulesBonus(indexBonus, amount); }
void UpdateValueMissions() { ModulesMissions(); }
void UpdateValueChallenge() { ModulesChallenge(); }

void OpenSaveMe() {
    engine::SceneObject* box = Modules::mesSaveMeBox.get();
    if (!box) return;
    box->setShown(true);
    FireTrigger(box, "TriOpen");
#ifdef HERO_HAS_SAVE_ME
    for (auto* m : FindAll<MessageSaveMe>(box)) m->StartShowMessage();
#else
    box->send("StartShowMessage");
#endif
}

void ShowInterstitial() {
#ifdef HERO_HAS_ADS
    if constexpr (requires { AdManager::instance->ShowInterstitial(); })
        if (AdManager::instance) AdManager::instance->ShowInterstitial();
#endif
}

void StopRecording() {
#ifdef HERO_HAS_MAIN_PAGE
    for (auto* p : FindAll<PageMainGame>(Modules::containMainGame.get())) p->ButtonStopRecord();
#endif
}

void ResetRoom() {
    engine::SceneObject* o = Modules::networkManager.get();
    if (!o) return;
#ifdef HERO_HAS_ROOMS
    RoomCall(o, [](auto& m) -> decltype(m.ResetRoom()) { return m.ResetRoom(); });
#else
    o->send("ResetRoom");
#endif
}

void CancelRoom() {
    engine::SceneObject* o = Modules::networkManager.get();
    if (!o) return;
#ifdef HERO_HAS_ROOMS
    RoomCall(o, [](auto& m) -> decltype(m.CancelRoom()) { return m.CancelRoom(); });
#else
    o->send("CancelRoom");
#endif
}

void ShadowSetActive(engine::SceneObject* hero, bool on) {
#ifdef HERO_HAS_SHADOW
    if (auto* s = hero ? hero->get<ShadowFixed>() : nullptr) s->SetActiveShadow(on);
#else
    (void)hero, (void)on;
#endif
}

void ShadowRemove(engine::SceneObject* hero) {
#ifdef HERO_HAS_SHADOW
    if (auto* s = hero ? hero->get<ShadowFixed>() : nullptr) {
        s->RemoveShadow();
        s->destroy();
    }
#else
    (void)hero;
#endif
}

void PlaySparks(engine::SceneObject* board, bool leftSide) {
#ifdef HERO_HAS_SPARKS
    for (auto* s : FindAll<PlaySparksSkis>(board)) s->PlayParticle(leftSide);
#else
    (void)board, (void)leftSide;
#endif
}

void FireTrigger(engine::SceneObject* obj, const char* trigger) {
    if (!obj) return;
    if (auto* sm = obj->get<engine::AnimationStateMachine>()) sm->setTrigger(trigger);
}

bool InAnimationState(engine::SceneObject* obj, const char* state) {
    auto* sm = obj ? obj->get<engine::AnimationStateMachine>() : nullptr;
    return sm && sm->isInState(state);
}

}  // namespace hero_calls
