#include "engine/ui/RectMask2D.h"

#include "engine/ui/Canvas.h"

namespace engine {

// The canvas lists every graphic below with its clip.
void RectMask2D::OnEnable() {
    Canvas::SetLayoutDirty(gameObject());
}

void RectMask2D::OnDisable() {
    Canvas::SetLayoutDirty(gameObject());
}

}  // namespace engine
