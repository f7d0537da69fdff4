import QtQuick
import Lettaro

// The look of a full-screen slide over the home tabs: the ground, a top bar with a back button and a title, and
// the slide's content below. Its template plays the clips "Open" (in from the right) and "Close".
Item {
    id: frame

    property string titleKey
    property string title
    property bool hasBack: true
    readonly property real barHeight: 140
    default property alias content: body.data

    signal backClicked

    anchors.fill: parent

    PointerArea {
        anchors.fill: parent // nothing below a slide takes presses
    }

    Ground {
        anchors.fill: parent
    }

    Item {
        id: bar

        width: parent.width
        height: frame.barHeight

        IconButton {
            objectName: "back"
            visible: frame.hasBack
            icon: "ui/back"
            x: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            sound: "UIClickBackward"
            onClicked: frame.backClicked()
        }

        TitleLabel {
            anchors.centerIn: parent
            width: parent.width - 260
            textKey: frame.titleKey
            text: frame.titleKey ? Engine.text(frame.titleKey, [], Engine.language) : frame.title
            font.pixelSize: Theme.textLarge + 6
        }
    }

    Item {
        id: body

        y: bar.height
        width: parent.width
        height: parent.height - bar.height
    }

    Clip {
        name: "Open"

        NumberAnimation { target: frame; property: "x"; from: frame.width; to: 0; duration: Theme.slow; easing.type: Easing.OutCubic }
    }

    Clip {
        name: "Close"

        NumberAnimation { target: frame; property: "x"; to: frame.width; duration: Theme.ease; easing.type: Easing.InCubic }
    }
}
