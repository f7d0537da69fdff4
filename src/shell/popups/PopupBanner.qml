import QtQuick
import Lettaro

// The ribbon over a message popup's card: orange for news, red for trouble. Its title is a MultiTextTitle, so a
// popup may write a literal title into it.
Slab {
    id: banner

    property alias title: title
    property string titleKey

    anchors.horizontalCenter: parent.horizontalCenter
    y: -height / 2
    width: Math.min(parent.width - 40, Math.max(380, label.implicitWidth + 96))
    height: 100

    MultiTextTitle {
        id: title

        anchors.fill: parent
        translationsKey: banner.titleKey

        Label {
            id: label

            objectName: "bannerTitle"
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -2
            // A long title, such as a welcome with a long name, shrinks to stay on the ribbon.
            width: banner.width - 48
            horizontalAlignment: Text.AlignHCenter
            text: banner.titleKey ? Engine.text(banner.titleKey, [], Engine.language) : ""
            textFormat: Text.StyledText
            color: Theme.onDark
            font.pixelSize: Theme.textLarge + 6
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.textSmall
        }
    }
}
