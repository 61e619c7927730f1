/*
 * Assembles ready-made controls out of game objects, rects, images and texts. CreateRect is the
 * base that CreateImage and CreateText add a graphic to, and the button, slider and scroll view
 * are put together from those three. Each builder returns the component a caller goes on to
 * configure, except CreateCanvas, which returns the object. Sizes and offsets are in canvas units,
 * and anchors are fractions of the parent with y pointing up.
 */
#include "engine/ui/UiFactory.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

GameObject* UiFactory::CreateCanvas(const std::string& name, Vector2 referenceResolution, float match,
                                    int sortOrder) {
    GameObject* go = GameObject::Create(name);
    go->AddComponent<RectTransform>();
    auto* canvas = go->AddComponent<Canvas>();
    canvas->sortOrder = sortOrder;
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution(referenceResolution);
    scaler->SetMatchWidthOrHeight(match);
    return go;
}

RectTransform* UiFactory::CreateRect(const std::string& name, Transform* parent) {
    return GameObject::Create(name, parent)->AddComponent<RectTransform>();
}

Image* UiFactory::CreateImage(const std::string& name, Transform* parent, Vector4 color) {
    RectTransform* rt = CreateRect(name, parent);
    auto* image = rt->gameObject().AddComponent<Image>();
    image->SetColor(color);
    return image;
}

// The rect is not fitted to the text: it keeps its starting size until the caller places or
// stretches it.
Text* UiFactory::CreateText(const std::string& name, Transform* parent, const std::string& text,
                            float fontSize, TextAnchor alignment) {
    RectTransform* rt = CreateRect(name, parent);
    auto* label = rt->gameObject().AddComponent<Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetAlignment(alignment);
    return label;
}

// The image sits on the button's own object and is also its target graphic; the label is a child
// that follows the button's size with a margin of 6.
Button* UiFactory::CreateButton(const std::string& name, Transform* parent, const std::string& label,
                                Vector4 color) {
    Image* image = CreateImage(name, parent, color);
    image->SetCornerRadius(12.0f);
    auto* button = image->gameObject().AddComponent<Button>();
    button->targetGraphic = image;
    Text* text = CreateText("Label", &image->transform(), label, 26.0f);
    text->rectTransform()->Stretch(6.0f);
    text->SetBold(true);
    return button;
}

Slider* UiFactory::CreateSlider(const std::string& name, Transform* parent, float minValue, float maxValue,
                                float value) {
    RectTransform* root = CreateRect(name, parent);
    root->SetSizeDelta(Vector2(300.0f, 36.0f));
    Image* background = CreateImage("Background", &root->transform(), {0.15f, 0.17f, 0.2f, 1.0f});
    // The bar takes the middle 40% of the height: 14.4 of the 36 units, so a corner radius of 7
    // makes its ends nearly round.
    background->rectTransform()->SetAnchors({0.0f, 0.3f}, {1.0f, 0.7f});
    background->rectTransform()->SetSizeDelta(Vector2(0.0f));
    background->SetCornerRadius(7.0f);

    // The fill area matches the handle's travel; the fill reaches back under the handle's half
    // width so it starts at the bar's left end and stops at the handle's centre.
    RectTransform* fillArea = CreateRect("Fill Area", &root->transform());
    fillArea->SetAnchors({0.0f, 0.3f}, {1.0f, 0.7f});
    fillArea->SetSizeDelta(Vector2(-28.0f, 0.0f));
    Image* fill = CreateImage("Fill", &fillArea->transform(), {0.2f, 0.75f, 0.35f, 1.0f});
    // Worked through at the default width of 300: the fill area runs from 14 to 286, 272 wide.
    // With the fill's anchors from 0 to 0.5 it is 136 + 14 = 150 wide and centred at 14 + 68 - 7 =
    // 75, so it covers 0 to 150. The handle's centre is then at 14 + 136 = 150 as well.
    fill->rectTransform()->SetSizeDelta(Vector2(14.0f, 0.0f));
    fill->rectTransform()->SetAnchoredPosition(Vector2(-7.0f, 0.0f));
    fill->SetCornerRadius(7.0f);
    // Touches pass through the fill to the background, which covers the same band.
    fill->SetRaycastTarget(false);

    RectTransform* handleArea = CreateRect("Handle Slide Area", &root->transform());
    handleArea->Stretch();
    // Set after Stretch, which would otherwise overwrite it. The 28 here, in the fill area and in
    // the handle's width must change together, and the fill's 14 and -7 with them.
    handleArea->SetSizeDelta(Vector2(-28.0f, 0.0f));  // the handle's half width at each end
    Image* handle = CreateImage("Handle", &handleArea->transform(), {0.95f, 0.95f, 0.95f, 1.0f});
    handle->rectTransform()->SetSizeDelta(Vector2(28.0f, 0.0f));
    handle->SetCornerRadius(14.0f);

    auto* slider = root->gameObject().AddComponent<Slider>();
    slider->fillRect = fill->rectTransform();
    slider->handleRect = handle->rectTransform();
    slider->targetGraphic = handle;
    slider->minValue = minValue;
    slider->maxValue = maxValue;
    // Comes last because the range and the rects are plain fields: the call then sees the final
    // range and both parts it has to move.
    slider->SetValueWithoutNotify(value);
    return slider;
}

// The returned component sits on the background object; entries belong under its content, not
// under that object directly.
ScrollRect* UiFactory::CreateScrollView(const std::string& name, Transform* parent, float spacing) {
    // The background catches touches between entries so the whole view can be dragged.
    Image* background = CreateImage(name, parent, {0.0f, 0.0f, 0.0f, 0.35f});
    background->SetCornerRadius(10.0f);
    RectTransform* viewport = CreateRect("Viewport", &background->transform());
    viewport->Stretch(6.0f);
    viewport->gameObject().AddComponent<RectMask2D>();
    RectTransform* content = CreateRect("Content", &viewport->transform());
    // Anchored along the viewport's top edge with the pivot there too, so the content is as wide
    // as the viewport and grows downwards, while its first entry stays put. The zero height only
    // lasts until the layout group fits it to the entries.
    content->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content->SetPivot(Vector2(0.5f, 1.0f));
    content->SetSizeDelta(Vector2(0.0f, 0.0f));
    auto* layout = content->gameObject().AddComponent<VerticalLayoutGroup>();
    layout->SetSpacing(spacing);
    layout->SetFitContentHeight(true);
    auto* scroll = background->gameObject().AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->viewport = viewport;
    return scroll;
}

// With both anchors on one point, the size delta is the size itself. For example, anchor (1, 1),
// position (-20, -10) and size (200, 50) put the rect's top right corner 20 left of and 10 below
// the parent's.
void UiFactory::Place(RectTransform& rect, Vector2 anchor, Vector2 position, Vector2 size) {
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetPivot(anchor);
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
}

}  // namespace engine
