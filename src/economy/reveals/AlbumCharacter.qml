import QtQuick
import Lettaro

// A card's picture that fills from the bottom as its cards come in, with the share in per cent.
CollectionsAlbumCharacter {
    id: root

    characterImage: filled
    characterImageEmpty: empty
    percentText: percent
    progressIncompleteObject: incomplete
    progressCompleteObject: complete
    implicitWidth: 200
    implicitHeight: 200

    Picture {
        id: empty

        anchors.fill: parent
        anchors.margins: 12
        opacity: 0.28
    }

    Item {
        anchors.left: empty.left
        anchors.right: empty.right
        anchors.bottom: empty.bottom
        height: empty.height * Math.min(1, root.fill)
        clip: true

        Behavior on height {
            NumberAnimation { duration: 90 }
        }

        Picture {
            id: filled

            width: empty.width
            height: empty.height
            anchors.bottom: parent.bottom
        }
    }

    // In a corner, so that the picture filling up stays in sight.
    Chip {
        id: incomplete

        visible: false
        text: percent.text
        fontSize: Theme.textSmall
        anchors.right: parent.right
        anchors.top: parent.top
    }

    Label {
        id: percent

        visible: false
    }

    Picture {
        id: complete

        name: "✅"
        visible: false
        width: 64
        height: 64
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }

    Clip {
        name: "Completed"

        Pop { target: complete; amount: 1.5 }
    }
}
