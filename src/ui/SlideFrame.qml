import QtQuick
import Lettaro

// The look of a full-screen slide over the home tabs: the ground, a title bar that leaves room for the back button
// in its corner, and the slide's content below. A drag that starts on its ground reports its first movement as
// `swiped`, for the slide to go back on a swipe to the right.
Item {
    id: frame

    property string titleKey
    property string title
    readonly property real barHeight: 140
    default property alias content: body.data

    signal swiped(point movement)

    anchors.fill: parent

    PointerArea {
        id: ground

        property bool first: true

        anchors.fill: parent // nothing below a slide takes presses
        draggable: true
        onDragBegan: first = true
        onDragMoved: (delta) => {
            if (first)
                frame.swiped(delta)
            first = false
        }
    }

    Ground {
        anchors.fill: parent
    }

    Item {
        id: bar

        width: parent.width
        height: frame.barHeight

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
}
