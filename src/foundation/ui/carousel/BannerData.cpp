#include "foundation/ui/carousel/BannerData.h"

namespace {

QPointF HolderMiddle(const QQuickItem* item)
{
    const QQuickItem* holder = item->parentItem();
    return holder ? QPointF(holder->width() / 2, holder->height() / 2) : QPointF();
}

} // namespace

QPointF BannerData::LocalPos() const
{
    if (!RectTransform)
        return {};
    return RectTransform->position() + QPointF(RectTransform->width() / 2, RectTransform->height() / 2) -
           HolderMiddle(RectTransform);
}

void BannerData::SetLocalPos(QPointF position)
{
    if (RectTransform)
        RectTransform->setPosition(position + HolderMiddle(RectTransform) -
                                   QPointF(RectTransform->width() / 2, RectTransform->height() / 2));
}

void BannerData::SetLocalScale(QPointF scale)
{
    // Items scale evenly; the carousel always gives both the same.
    if (RectTransform)
        RectTransform->setScale(scale.x());
}

void BannerData::SetRotation(double degrees)
{
    // y points down on our stage, so an anticlockwise turn is a negative rotation.
    if (RectTransform)
        RectTransform->setRotation(-degrees);
}

double BannerData::Rotation() const
{
    return RectTransform ? -RectTransform->rotation() : 0;
}
