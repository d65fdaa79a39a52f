/*
 * Picks the piece for a battle by looking the defending ruler up in a small table of houses, with
 * a general melee piece for a ruler found in none of them.
 */
#include "battle/flow/battle_music.h"

#include <algorithm>
#include <vector>

#include "core/records/officer.h"
#include "core/world/cast.h"

namespace tessaral {

MusicPiece ChooseBattleMusic(OfficerId defending_ruler) {
    using namespace cast;
    struct House {
        MusicPiece theme;
        std::vector<PersonId> members;
    };
    const House houses[] = {
        {MusicPiece::kBattleFlyingRider, {kLuBu}},
        {MusicPiece::kBattleNorthernRiders,
         {kCaoRui, kCaoZhang, kCaoFang, kCaoCao, kCaoPi, kCaoAng, kCaoMao, kCaoHuan, kCaoChong, kCaoXiong}},
        {MusicPiece::kBattleRighteousBanner, {kLiuBei, kLiuShan, kLiuFeng, kLiuChen, kLiuYong, kLiuLi}},
        {MusicPiece::kBattleRiverFleet,
         {kSunJian, kSunCe, kSunQuan, kSunYi, kSunDeng, kSunHe, kSunLiang, kSunXiu, kSunHao, kSunJing, kSunYu,
          kSunHuan}},
        {MusicPiece::kBattleBeacons, {kDongZhuo, kDongMin}},
        {MusicPiece::kBattleJungle, {kZhangJiao, kZhangBao, kZhangLiang}},
    };
    // The table holds persons, so the officer is matched by his portrait rather than by his own
    // id.
    const PersonId ruler = GetOfficerPortrait(defending_ruler);
    // The first house that lists him wins, so a person entered in two rows would get the theme of
    // the upper one.
    for (const House& house : houses) {
        if (std::find(house.members.begin(), house.members.end(), ruler) != house.members.end()) return house.theme;
    }
    return MusicPiece::kBattleMelee;
}

}  // namespace tessaral
