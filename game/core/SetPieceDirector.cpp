/*
 * Keeps the static director at the newest instance; the destruction of an older one leaves it
 * alone.
 */
#include "game/core/SetPieceDirector.h"

namespace game {

SetPieceDirector* SetPieceDirector::director = nullptr;

SetPieceDirector::SetPieceDirector() {
    director = this;
}

SetPieceDirector::~SetPieceDirector() {
    if (director == this) director = nullptr;
}

}  // namespace game
