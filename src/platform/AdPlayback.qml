import QtQuick
import Lettaro

// The stand-in network's advertisement: it fills the screen while it plays; a tap on it is a click, the close
// button ends it early (a rewarded video then pays nothing).
AdPlaybackScreen {
    id: root

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        color: Theme.groundBottom

        PointerArea {
            objectName: "ad_click"
            anchors.fill: parent
            onTapped: root.Click()
        }
    }

    Chip {
        x: Theme.margin
        y: Theme.margin + 16
        textKey: root.rewarded ? "ad_playing_rewarded" : "ad_playing_interstitial"
        args: [root.secondsLeft]
    }

    IconButton {
        objectName: "ad_close"
        icon: "ui/close"
        color: Theme.violet
        width: 80
        height: 80
        x: parent.width - width - Theme.margin
        y: Theme.margin
        onClicked: root.Close()
    }

    Column {
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin
        spacing: 28

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            name: "🧩"
            width: 260
            height: 260
        }

        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            textKey: "ad_playing_title"
            color: Theme.onDark
            font.pixelSize: Theme.title
        }

        BodyLabel {
            width: parent.width
            textKey: "ad_playing_body"
            color: Theme.onDarkSoft
        }
    }
}
