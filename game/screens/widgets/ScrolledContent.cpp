/*
 * Fills a scroll view's content with pooled rows and moves it by tween. Every move is worked out
 * from `start`, taken once at construction.
 */
#include "game/screens/widgets/ScrolledContent.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "game/screens/widgets/WidgetParts.h"

namespace saltmarrow {

// Reads the position at once, so `content` must not be null here.
ScrolledContent::ScrolledContent(ObjectRef content) : content(content), start(content->Rect().AnchoredPosition()) {}

ObjectRef ScrolledContent::AddRow(const std::string& templateKey) const
{
    return WidgetParts::AddPooled(templateKey, content);
}

void ScrolledContent::Clear() const
{
    // A glide still running would move the content away from the start again after the reset.
    Tween::Cancel(content);
    WidgetParts::ReleaseChildren(content);
    content->Rect().SetAnchoredPosition(start);
}

TweenHandle ScrolledContent::GlideTo(Vec2 offset, float seconds) const
{
    // The ends are copied, so the tween does not depend on this object's lifetime. It sets out
    // from where the content stands: with a start of 0, an offset of 300 and the content at 100,
    // half the way is 200.
    const auto place = [content = content, from = content->Rect().AnchoredPosition(), to = start + offset](
                           float share) { content->Rect().SetAnchoredPosition(Lerp(from, to, share)); };
    Tween::Cancel(content);
    return Tween::Value(content, 0, 1, seconds, place).SetEase(Ease::InOutQuad).IgnoreTimeScale();
}

} // namespace saltmarrow
