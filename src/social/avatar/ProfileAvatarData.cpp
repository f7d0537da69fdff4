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
    const OnePiece here;
    QImage image(256, 256, QImage::Format_RGBA8888);
    image.fill(QColor("#E2DCF8"));
    QPainter painter(&image);
    painter.drawImage(QRect(24, 24, 208, 208), Pictures::Render(sprite, QSize(208, 208)));
    painter.end();
    return Texture::Make(image);
}
