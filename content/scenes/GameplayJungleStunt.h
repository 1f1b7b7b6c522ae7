#pragma once
// The jungle stunt course on the stunt clearing west of the town: its manager, three courses of
// kickers, containers, landing ramps, obstacles, coins and the finish ground, two stunt cars, the
// course camera and the course's panels. The spawn menu's JUNGLE STUNT enters it.
class RQ_HeroPlayerSkinsHandler;

namespace content {

class Town;

void AddJungleStunt(Town& town, RQ_HeroPlayerSkinsHandler& skins);

}  // namespace content
