/*
 * Draws one force's ruler and means inside a frame, reading the game records afresh at each call
 * and keeping nothing. The ruler's part is the same for all players' forces. The means come from
 * the records for a force of the scenario, but from `PlayerChoice` and question marks for a newly
 * founded one.
 */
#include "app/opening/ruler_panel.h"

#include "core/records/force.h"
#include "core/records/officer.h"
#include "core/rules/queries.h"
#include "core/rules/territory.h"
#include "framework/text/big5.h"
#include "ui/drawing/portraits.h"

namespace tessaral {
namespace {

constexpr Point kPortraitPosition{8, 8};
constexpr Point kNamePosition{80, 8};
constexpr Point kPrestigePosition{80, 68};
constexpr Point kGoldPosition{8, 104};
constexpr Point kProvisionsPosition{8, 128};

void DrawRuler(DrawContext& context, OfficerId ruler) {
    DrawOfficerPortrait(context, kPortraitPosition, ruler);
    // The padding counts bytes: a Big5 character has two, so `%-8s` keeps room for a name of four
    // characters.
    context.PrintAt(kNamePosition, "%-8s %-10s\n武力 %3u 政治力 %3u\n智力 %3u   魅力 %3u"_big5, GetOfficerName(ruler),
                    GetOfficerStyleName(ruler), GetOfficerWar(ruler), GetOfficerPolitics(ruler),
                    GetOfficerIntelligence(ruler), GetOfficerCharm(ruler));
}

void DrawMeans(DrawContext& context, ForceId force) {
    context.PrintAt(kPrestigePosition, "名聲 %3u"_big5, GetForcePrestige(force));
    context.PrintAt(kGoldPosition, "金 %7lu 城市 %3u 武將 %3u"_big5, GetForceGold(force),
                    ListForceCityChain(force).size(), CollectForceOfficers(OfficerFilter::kServing, force).size());
    context.PrintAt(kProvisionsPosition, "軍糧 %7lu 士兵 %7lu"_big5, GetForceProvisions(force),
                    GetForceTotalSoldiers(force));
}

/// A new force's means are drawn only when the game begins.
void DrawUnknownMeans(DrawContext& context, ForceId force, const OfficerList& followers) {
    // There are as many question marks as the number would have digits, three for `%3u` and seven
    // for `%7lu`, so that both kinds of panel line up.
    context.DrawTextAt(kPrestigePosition, "名聲 ???"_big5);
    // The ruler is the 1. The followers are counted from the choice, not from the records as in
    // `DrawMeans`.
    context.PrintAt(kGoldPosition, "金 ??????? 城市 %3u 武將 %3u"_big5, ListForceCityChain(force).size(),
                    1 + followers.size());
    context.DrawTextAt(kProvisionsPosition, "軍糧 ??????? 士兵 ???????"_big5);
}

}  // namespace

void DrawRulerPanel(DrawContext context, const PlayerChoice& choice, ForceId force) {
    context.DrawWindowFrame(context.Bounds());
    // The frame comes before this test, so a force handed back to the computer leaves a frame
    // without text.
    if (!IsPlayerForce(force)) return;
    DrawRuler(context, GetForceRuler(force));
    if (const auto new_force = choice.NewForces().find(force); new_force != choice.NewForces().end()) {
        DrawUnknownMeans(context, force, new_force->second);
    } else {
        DrawMeans(context, force);
    }
}

}  // namespace tessaral
