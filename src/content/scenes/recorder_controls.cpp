/*
 * Adds the recording controls to a main page that is already laid out. BuildRecorderControls
 * creates the Recorder on the host object and connects it to the platform's service, then passes
 * it to the builders for the HUD buttons and the menu's card. The buttons act through the page,
 * while the card acts through a RecordingPreview. Both builders need the page's HUD and menu
 * fields to be set beforehand.
 */
#include "content/scenes/recorder_controls.h"

#include "content/flow/flow_look.h"
#include "flow/button_status.h"
#include "flow/page_main_game.h"
#include "monetisation/record_buttons_availability.h"
#include "monetisation/record_pause_badge.h"
#include "monetisation/recorder.h"
#include "monetisation/recording_preview.h"
#include "platform/platform_services.h"

namespace content {
namespace {

namespace look = flow_look;
using engine::Color;
using engine::Vec2;

constexpr Color kPill{0.05f, 0.08f, 0.20f, 0.72f};
constexpr Color kCardBack{0.05f, 0.08f, 0.20f, 0.85f};

// Pins an object to its parent's top left corner, so it keeps its distance from that corner in a
// window of any shape; a negative y goes down. It replaces the position given at creation, so it
// comes after MakeButton.
engine::SceneObject& TopLeft(engine::SceneObject& obj, Vec2 offset) {
    auto* r = obj.get<engine::UiRect>();
    r->anchorMin = r->anchorMax = {0, 1};
    r->anchoredPosition = offset;
    return obj;
}

void BuildHudButtons(engine::Runtime& rt, PageMainGame& page, Recorder& recorder) {
    engine::SceneObject* hud = page.containUIPlay.get();
    // Without a HUD the pause button gets no thumbnail listener either, as that is added further
    // down.
    if (!hud) return;
    engine::Handle<PageMainGame> target(&page);
    look::Button record = look::MakeButton(rt, *hud, "ButtonRecord", {0, 0}, {56, 56}, kPill, "", 0);
    TopLeft(*record.object, {46, -122});
    page.imgRecordIcon = &look::Icon(rt, *record.object, "Icon", {0, 0}, 28, look::CircleSprite(), page.colorRecordStop);
    record.button->addClickListener([target] {
        if (PageMainGame* p = target.get()) p->ButtonRecord();
    });
    engine::SceneObject& bars = look::Node(rt, *record.object, "Paused", {0, 0}, {28, 28});
    // Icon makes a square, so the size is overwritten afterwards. The 4-wide bars cover -6 to -2
    // and 2 to 6, which leaves a gap of 4 between them.
    for (float x : {-4.0f, 4.0f}) look::Icon(rt, bars, "Bar", {x, 0}, 14, nullptr, kPill).object()->get<engine::UiRect>()->sizeDelta = {4, 14};
    bars.setShown(false);
    record.object->addWith<RecordPauseBadge>([&](RecordPauseBadge& b) {
        b.page = target;
        b.badge = &bars;
    });
    look::Button stop = look::MakeButton(rt, *hud, "ButtonStopRecord", {0, 0}, {56, 56}, kPill, "", 0);
    // 64 units below the record button, which leaves a gap of 8 between the two 56-unit buttons.
    TopLeft(*stop.object, {46, -186});
    look::Icon(rt, *stop.object, "Icon", {0, 0}, 22, nullptr, look::kText);  // a plain square
    stop.button->addClickListener([target] {
        if (PageMainGame* p = target.get()) p->ButtonStopRecord();
    });
    for (engine::SceneObject* button : {record.object, stop.object})
        button->addWith<ButtonStatus>([](ButtonStatus& s) {
            // The same colour the buttons were made with, so the enabled state matches their first
            // look.
            s.enableColorBackground = kPill;
            s.enableColorText = look::kText;
        });
    hud->addWith<RecordButtonsAvailability>([&](RecordButtonsAvailability& a) {
        a.recorder = engine::Handle<Recorder>(&recorder);
        a.buttons = {ObjectHandle(record.object), ObjectHandle(stop.object)};
    });
    // Pausing keeps a picture of the moment for the recording.
    engine::Handle<Recorder> thumbnails(&recorder);
    if (engine::SceneObject* pause = page.button.get())
        if (auto* b = pause->get<engine::UiButton>())
            b->addClickListener([thumbnails] {
                if (Recorder* r = thumbnails.get()) r->TakeThumbnail();
            });
}

void BuildMenuCard(engine::Runtime& rt, engine::SceneObject& host, PageMainGame& page, Recorder& recorder) {
    engine::SceneObject* menu = page.containUIMenu.get();
    // Without a menu there is no card, no RecordingPreview, and the recorder is given no thumbnail
    // image.
    if (!menu) return;
    look::Button card = look::MakeButton(rt, *menu, "LastRecording", {0, 0}, {96, 150}, kCardBack, "", 0);
    auto* r = card.object->get<engine::UiRect>();
    r->anchorMin = r->anchorMax = {0, 0.5f};
    r->anchoredPosition = {62, 40};
    engine::UiImage& thumbnail = look::Icon(rt, *card.object, "Thumbnail", {0, 0}, 140, nullptr, Color::white());
    // Turns the 140-unit square into a portrait picture, leaving margins of 6 and 5 units inside
    // the 96 by 150 card.
    thumbnail.object()->get<engine::UiRect>()->sizeDelta = {84, 140};
    thumbnail.preserveAspect = true;
    look::Icon(rt, *card.object, "Disc", {0, 0}, 46, look::CircleSprite(), Color(0, 0, 0, 0.55f));
    look::Icon(rt, *card.object, "Play", {3, 0}, 26, look::TriangleSprite(), look::kText);
    recorder.SetThumbnail(&thumbnail);

    // Sits on the host and not on the card, so hiding the card leaves the object that carries this
    // component alone.
    auto& preview = host.add<RecordingPreview>();
    preview.card = card.object;
    preview.thumbnail = &thumbnail;
    engine::Handle<RecordingPreview> self(&preview);
    card.button->addClickListener([self] {
        if (RecordingPreview* p = self.get()) p->ButtonPlayClick();
    });
    card.object->setShown(false);
}

}  // namespace

void AddShareButtonLook(engine::SceneObject& button, engine::Color color) {
    button.addWith<ButtonStatus>([&](ButtonStatus& s) {
        s.enableColorBackground = color;
        s.enableColorText = look::kText;
    });
}

void BuildRecorderControls(engine::Runtime& rt, engine::SceneObject& host, PageMainGame& page) {
    auto& recorder = host.add<Recorder>();
    // Enabled where the platform has a recording service; the service's first notification then says
    // whether it can really record.
    recorder.isEnable = engine::services().recorder != nullptr;
    // Comes after isEnable is set; the other way round, that assignment could overwrite an answer
    // the service gives during this call.
    recorder.ListenToService();
    BuildHudButtons(rt, page, recorder);
    BuildMenuCard(rt, host, page, recorder);
}

}  // namespace content
