import QtQuick
import Lettaro

// The next journey's teaser: its thumbnail in a soft round frame, with a "coming soon" line under it.
JourneyComingSoonItem {
    icon: thumbnail
    width: 200
    height: 236

    Rectangle {
        id: frame

        anchors.horizontalCenter: parent.horizontalCenter
        width: 176
        height: 176
        radius: width / 2
        color: Theme.veil

        Picture {
            id: thumbnail

            anchors.fill: parent
            anchors.margins: 24
        }
    }

    Label {
        anchors.top: frame.bottom
        anchors.topMargin: 8
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        textKey: "journeys_coming_soon"
        color: Theme.onDark
        font.pixelSize: Theme.textSmall
    }
}
