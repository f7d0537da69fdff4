#include "social/avatar/ProfileAvatarData.h"

#include "engine/assets/OnePiece.h"
#include "engine/assets/Pictures.h"
#include "engine/core/Files.h"

#include <QPainter>

std::shared_ptr<AvatarDataTable> AvatarDataTable::BuiltIn()
{
    static const auto table =
        std::make_shared<AvatarDataTable>(Resources::Table<AvatarDataTable>("social/AvatarDataTable"));
    Require(!table->AvatarData.isEmpty(), "The premade avatars' table must list at least one avatar");
    return table;
}

TexturePtr PremadeAvatarTexture(const QString& sprite)
{
    // Drawn at its own size and blended where it stands, which Qt's painter does in one piece on any thread.
    const QImage drawn =
        OnePiece::Converted(Pictures::Render(sprite, QSize(208, 208)), QImage::Format_ARGB32_Premultiplied);
    QImage image(256, 256, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor("#E2DCF8"));
    QPainter painter(&image);
    painter.drawImage(QPoint(24 + (208 - drawn.width()) / 2, 24 + (208 - drawn.height()) / 2), drawn);
    painter.end();
    return Texture::Make(image);
}
