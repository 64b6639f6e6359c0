#pragma once
// Smooth motion: a step changes the tile at once and sets a pixel offset of one tile (32) against the direction
// of travel; every frame moves that offset towards 0 by the frame's time at walking (0.075 pixel per
// millisecond) or running (0.15) speed, and the step ends when it reaches or passes 0. The frame calls the
// Advance routines for every player, pet and map NPC it handles; the drawing places a picture at tile x 32 plus
// the offset.
//
// A mover whose direction is not 0..3 has no way to slide: it stops at once. A map NPC's drawn offset is whole
// pixels; its exact offset keeps the fraction, so short frames still end the slide.
#include <cstdint>

namespace velmora {

// One frame of the step of player `index`, of that player's pet, of map NPC `slot`. Numbers outside
// 1..HighIndex (players) or 1..15 (slots) do nothing.
void AdvancePlayerStep(std::int32_t index);
void AdvancePetStep(std::int32_t index);
void AdvanceMapNpcStep(std::int32_t slot);

// End tests: the step goes on while an offset still points the way it came from; otherwise the mover stands
// and both offsets become exactly 0. The pet's also stop a pet whose offset lies beyond a tile.
void FinishPlayerStepUpLeft(std::int32_t index);
void FinishPlayerStepDownRight(std::int32_t index);
void FinishPetStepUpLeft(std::int32_t index);
void FinishPetStepDownRight(std::int32_t index);
void FinishMapNpcStepUpLeft(std::int32_t slot);
void FinishMapNpcStepDownRight(std::int32_t slot);

// Puts the pet of player `index` on tile (x, y) and starts its slide there; a diagonal move slides vertically
// (the horizontal part jumps). The caller sets PetMoving first. `direction` is not used.
void MovePlayerPet(std::int32_t index, std::uint8_t direction, std::uint8_t x, std::uint8_t y);

// Sets the step offset of a mover that has just stepped in `dir`: +32 up or left, -32 down or right (the
// picture starts on the tile it came from); both 0 for any other direction.
void SetStepOffset(std::uint8_t dir, double& xOffset, double& yOffset);

// Starts the slide of map NPC `slot` for a step in its direction (offsets as SetStepOffset).
void StartMapNpcStep(std::int32_t slot);

} // namespace velmora
