// The people come before a ruler, with gifts or with a plea.
#pragma once

namespace tessaral {

/// A contented capital helps out a famous player who is short of means.
void RunTributeEvents();
/// An ill-ruled city offers to rise for a better neighbour.
void RunFreeCityOffers();
/// A player's neglected city asks for a governor.
void RunGovernorPetitions();

}  // namespace tessaral
