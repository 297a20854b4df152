/*
 * Checks the built heroes, boards and power-up models for what the hero's code relies on: unique
 * ids and bodies, joints for every clip, and a place for each worn model. Heroes are tested on
 * copies of the templates, since references inside a template must point into the copy afterwards.
 * Lookups go by object name and path, so renaming a bone or a piece shows up here. Some tests also
 * run the hero to see the shadow, the spare board and the poses of its clips.
 */
#include <set>
#include <sstream>

#include "character/item_add_hero.h"
#include "character/play_sparks_skis.h"
#include "character/shadow_fixed.h"
#include "character/skis_controller.h"
#include "content/characters/hero_clips.h"
#include "hero_fixture.h"
#include "platform/render/mesh_renderer.h"

namespace hero_test {
namespace {

using Content = HeroTest;

// Walks down one name at a time and stops at the first missing child with null. An empty path has
// no parts and gives the root itself, so a track on the root resolves too.
SceneObject* FindPath(SceneObject* root, const std::string& path) {
    std::stringstream parts(path);
    std::string name;
    SceneObject* at = root;
    while (at && std::getline(parts, name, '/')) at = at->findChild(name);
    return at;
}

TEST_F(Content, SevenHeroesWithTheirIdsBodiesAndEveryClipJoint) {
    ASSERT_EQ(heroes.size(), 7u);
    // Sets drop duplicates, so a size of 7 at the end proves that no two heroes share a body code
    // or a note number.
    std::set<std::string> bodies, notes;
    for (std::size_t i = 0; i < heroes.size(); ++i) {
        SceneObject& copy = rt.copy(*heroes[i].get(), nullptr);
        auto* h = copy.get<HeroController>();
        ASSERT_NE(h, nullptr);
        // Three digits and the closing zero: index 0 gives "001". A number above 999 would be cut.
        char id[4];
        std::snprintf(id, sizeof id, "%03d", static_cast<int>(i + 1));
        EXPECT_EQ(h->idHero, id);
        bodies.insert(h->codeBody);
        notes.insert(std::to_string(h->noteHero));
        EXPECT_EQ(h->aniHero.get(), copy.get<ClipPlayer>());  // re-pointed to the copy
        EXPECT_EQ(h->myCollider->parent(), &copy);
        EXPECT_EQ(copy.layer(), layers::index("QTV-Hero"));
        // Clips address joints by path from the hero's root, and all heroes share the same clips,
        // so every path must exist on every hero.
        for (const ClipRef& clip : content::AllHeroClips())
            for (const auto& track : clip->joints())
                EXPECT_NE(FindPath(&copy, track.path), nullptr) << clip->name() << " " << track.path;
        for (const char* bone : {"FootL", "FootR", "HandR", "Back", "BoardBone"})
            EXPECT_NE(Modules::GetChildGameObject(&copy, bone), nullptr) << bone;
        for (const ClipRef* clip : {&h->aniRunNormal, &h->aniRunRocket, &h->aniRunCable, &h->aniFallNormal,
                                    &h->aniDieCatch, &h->aniCallSkis, &h->aniIdleMenu, &h->aniDriver})
            EXPECT_TRUE(*clip);
        for (const ClipList* list : {&h->aniJumpNormal, &h->aniJumpSkisMagnetPower, &h->aniDownSkis, &h->aniLeftCable})
            EXPECT_FALSE(list->empty());
    }
    EXPECT_EQ(bodies.size(), 7u);
    EXPECT_EQ(notes.size(), 7u);
}

TEST_F(Content, HeroCastsAShadowAndCarriesASpareBoardOnlyWhileNoneIsRidden) {
    street();
    spawnHero();
    SceneObject* spare = Modules::GetChildGameObject(hero, "SpareSkis");
    ASSERT_NE(spare, nullptr);
    ASSERT_NE(hero->get<ShadowFixed>(), nullptr);
    Modules::containMainGame = &rt.create("MainGame");  // the shadow shows only on the run screen
    // Two boards, so that one is still left even if riding spends one; the spare then hides
    // because of the ride and not for lack of boards.
    Modules::totalSkis = 2;
    frames(2);
    EXPECT_NE(hero->get<ShadowFixed>()->shadowShow.get(), nullptr);
    EXPECT_TRUE(spare->shownSelf());
    ctl->UseSkis();
    frames(2);
    EXPECT_FALSE(spare->shownSelf());  // the board is ridden now
}

// A silhouette is the list of piece names plus the height of the torso's parent, so heroes built
// from the same pieces still differ when one stands taller. The colour is taken from the torso
// alone, so two heroes with the same torso colour fail the test even if their other pieces differ.
TEST_F(Content, EachHeroHasItsOwnSilhouetteAndColours) {
    std::set<std::string> shapes;
    std::set<std::string> colours;
    for (const ObjectHandle& tpl : heroes) {
        std::vector<MeshRenderer*> pieces;
        tpl->collectInChildren(pieces, true);
        std::string shape, torso;
        for (auto* p : pieces) {
            shape += p->object()->name() + ";";
            if (p->object()->name() == "Torso") {
                Color c = p->material->color();
                torso = std::to_string(c.r) + std::to_string(c.g) + std::to_string(c.b);
                shape += std::to_string(p->object()->parent()->localPosition().y);
            }
        }
        shapes.insert(shape);
        colours.insert(torso);
    }
    EXPECT_EQ(shapes.size(), heroes.size());
    EXPECT_EQ(colours.size(), heroes.size());
}

TEST_F(Content, JumpAndDuckClipsMoveTheFigureDifferently) {
    street();
    spawnHero();
    // The clip is played directly instead of through a jump, so the pose comes from the clip and
    // not from a movement of the hero.
    ctl->CallAniMenu(ctl->aniJumpNormal[0], 1.0f, false);
    frames(35);  // the tuck of the jump
    float legSwing = hero->findChild("Body")->findDescendant("LegL")->localEuler().x;
    // Angles may be reported between 0 and 360, so a leg swung back by 60 degrees can read 300;
    // folding it to -60 lets the size of the swing be compared.
    EXPECT_GT(std::abs(legSwing > 180 ? legSwing - 360 : legSwing), 50.0f);
    EXPECT_GT(hero->findChild("Body")->localPosition().y, -0.1f);
    ctl->CallAniMenu(ctl->aniDownNormal[0], 1.0f, false);
    frames(15);
    EXPECT_LT(hero->findChild("Body")->localPosition().y, -0.4f);
}

// Ids count from 1 and notes from 0, so the first board is "001" with note 0. Each board needs one
// fitting entry per hero, so adding a hero means extending every board.
TEST_F(Content, TenBoardsFitEveryHero) {
    ASSERT_EQ(boards.size(), 10u);
    for (std::size_t i = 0; i < boards.size(); ++i) {
        auto* shop = boards[i]->get<SkisController>();
        ASSERT_NE(shop, nullptr);
        char id[4];
        std::snprintf(id, sizeof id, "%03d", static_cast<int>(i + 1));
        EXPECT_EQ(shop->idSkis, id);
        EXPECT_EQ(shop->noteSkis, static_cast<int>(i));
        auto* sparks = boards[i]->get<PlaySparksSkis>();
        ASSERT_NE(sparks, nullptr);
        EXPECT_TRUE(sparks->parLeft && sparks->parRight);
        EXPECT_EQ(boards[i]->get<ItemAddHero>()->setupItem.size(), heroes.size());
    }
}

TEST_F(Content, PowerUpModelsAttachToEveryHeroBody) {
    for (const ObjectHandle& tpl : heroes) {
        SceneObject& copy = rt.copy(*tpl.get(), nullptr);
        // The model is attached according to the hero's body code, so a body without a matching
        // entry in a model gives null here. One board stands in for all ten, whose entries are
        // counted in the test above.
        const std::string& body = copy.get<HeroController>()->codeBody;
        for (const ObjectHandle& model : {models.shoeLeft, models.shoeRight, models.magnet, models.rocket,
                                          models.cable, boards[3]}) {
            SceneObject* worn = Modules::SetModelUseItem(&copy, body, model.get(), "Worn", true);
            EXPECT_NE(worn, nullptr) << model->name() << " on " << body;
        }
    }
}

}  // namespace
}  // namespace hero_test
