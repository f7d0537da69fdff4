import QtQuick
import Lettaro

// The opponent's picture beside the first bubble of a run of theirs.
PlayerPortrait {
    width: 64
    height: 64
    avatar: face

    TileAvatar {
        id: face

        anchors.fill: parent
        dot.visible: false
    }
}
