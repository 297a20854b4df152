/*
 * Fills a ListResourcesGame with generated sounds, drawn icons, font names and a set of audio
 * players. FillGameResources is the entry point: it runs FillSounds and FillSprites, which need
 * nothing but the resource object, then builds the per-language font lists and creates the players
 * in the scene. Flags and both font lists are made by walking AllLanguages::listLangShort in
 * order, so one language index selects the matching entry in each.
 */
#include "content/scenes/game_resources.h"

#include "content/flow/flow_look.h"
#include "content/scenes/scene_icons.h"
#include "flow/list_resources_game.h"
#include "locale/all_languages.h"
#include "platform/audio/audio_player.h"
#include "platform/audio/sound_presets.h"
#include "platform/audio/synth.h"

namespace content {
namespace {

namespace synth = engine::synth;

// Shared by the effects that have no ready-made preset; the notes are taken by value and moved on,
// so the lists written in the calls are not copied again here.
AudioClipRef Recipe(const std::string& name, std::vector<synth::Note> notes) {
    synth::Recipe r;
    r.name = name;
    r.notes = std::move(notes);
    return synth::build(r);
}

void FillSounds(ListResourcesGame& res) {
    using synth::at;
    using synth::chirp;
    using synth::noiseBurst;
    using synth::tone;
    using W = synth::Wave;
    // Clip names are chosen apart from the field names: audioCollider holds "Bump" and audioCable
    // holds "Hoverbike", so search by field as well as by name.
    res.audioBackgrond = synth::musicLoop("Music", 8, 124);
    res.audioRoadBonus = synth::musicLoop("BonusRoadMusic", 4, 150);
    res.audioButton = synth::button("Button");
    res.audioTapPlay = synth::fanfare("TapPlay");
    res.audioOpenBox = Recipe("OpenBox", {chirp(300, 900, 0.25f, 0.4f, W::triangle), at(0.2f, tone(1200, 0.2f, 0.3f))});
    res.audioSwipeMove = synth::whoosh("SwipeMove");
    res.audioSwipeUp = synth::jump("SwipeUp");
    res.audioSwipeDown = Recipe("SwipeDown", {chirp(700, 220, 0.16f, 0.35f, W::triangle)});
    res.audioUpSkis = Recipe("UpSkis", {chirp(200, 1200, 0.3f, 0.35f, W::saw), at(0.1f, noiseBurst(0.2f, 0.15f, 3000))});
    res.audioCollider = synth::land("Bump");
    res.audioColliderDie = synth::crash("Crash");
    res.audioSurprise = Recipe("Surprise", {chirp(500, 900, 0.12f, 0.4f, W::square), at(0.14f, chirp(900, 600, 0.2f, 0.35f, W::square))});
    res.audioShowMessage = Recipe("ShowMessage", {tone(660, 0.08f, 0.3f), at(0.08f, tone(990, 0.12f, 0.3f))});
    res.audioRocket = Recipe("Rocket", {noiseBurst(0.9f, 0.35f, 600, 4000), chirp(80, 240, 0.9f, 0.2f, W::saw)});
    res.audioCable = Recipe("Hoverbike", {chirp(120, 360, 0.6f, 0.3f, W::saw), noiseBurst(0.6f, 0.1f, 1500)});
    res.audioTrapoline = Recipe("Trampoline", {chirp(180, 1400, 0.35f, 0.4f, W::sine)});
    res.audioBrokenGlass = Recipe("BrokenGlass", {noiseBurst(0.5f, 0.5f, 12000, 2000), at(0.05f, tone(3200, 0.1f, 0.2f, W::triangle))});
    res.audioParReborn = Recipe("Reborn", {chirp(300, 1500, 0.5f, 0.35f, W::triangle), at(0.3f, tone(1500, 0.3f, 0.25f))});
    res.audioParColSkis = Recipe("BoardBreak", {noiseBurst(0.35f, 0.45f, 5000, 500), chirp(600, 150, 0.3f, 0.3f, W::square)});
    res.audioBonusText = synth::fanfare("BonusText");
    res.audioEatBonusBox = synth::coin("BonusBox");
    res.audioPoStart = synth::siren("SirenStart");
    res.audioPoNear = synth::siren("SirenNear");
    res.audioPoFar = Recipe("SirenFar", {chirp(600, 900, 0.4f, 0.15f), at(0.4f, chirp(900, 600, 0.4f, 0.15f))});
}

// The language and item icons are appended, so res should arrive with those two lists empty for
// the indices to match; the bonus list is replaced as a whole.
void FillSprites(ListResourcesGame& res) {
    for (int i = 0; i < static_cast<int>(AllLanguages::listLangShort.size()); ++i)
        res.listIconLang.push_back(scene_icons::Flag(i, "flag_" + AllLanguages::listLangShort[static_cast<std::size_t>(i)]));
    // One icon per pickup kind that the shop and the timer panels show.
    for (int i = 0; i < 8; ++i) res.listIconItem.push_back(scene_icons::PowerUp(i));
    // Position is meaning here: users of this list pick an icon by index, 0 being the coin and 4
    // the lightning.
    res.listIconBonus = {flow_look::CoinSprite(), flow_look::KeySprite(), scene_icons::Board(),
                         scene_icons::Rocket(), scene_icons::Lightning()};
    res.iconHeadStart = scene_icons::Rocket();
    res.iconScoreBooster = scene_icons::Lightning();
    res.iconAvatarNull = scene_icons::Avatar();
}

}  // namespace

// The holder becomes the parent of the players, and res keeps plain pointers to them, so those
// pointers are good only while the players exist.
void FillGameResources(engine::Runtime& rt, engine::SceneObject& holder, ListResourcesGame& res) {
    FillSounds(res);
    FillSprites(res);
    // Each language's fonts name the language too, so its texts get its own glyph forms and shaping
    // wherever they are shown (a Chinese name in an English list still takes the Chinese forms).
    res.listFontLangA.clear();
    res.listFontLangB.clear();
    for (const std::string& code : AllLanguages::listLangShort) {
        res.listFontLangA.push_back("Title:" + code);
        res.listFontLangB.push_back("Body:" + code);
    }
    // Each player sits on a node of its own, named EffectPlayer0 upwards, and audioSource keeps
    // them in that order.
    for (int i = 0; i < kEffectPlayers; ++i) {
        engine::SceneObject& p = rt.create("EffectPlayer" + std::to_string(i), &holder);
        res.audioSource.push_back(&p.add<engine::AudioPlayer>());
    }
}

}  // namespace content
