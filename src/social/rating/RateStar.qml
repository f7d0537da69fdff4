import QtQuick
import Lettaro

// One star of the rate prompt: lit gold, or a pale outline.
RateGameStar {
    id: root

    width: 96
    height: 96

    Picture {
        anchors.centerIn: parent
        width: root.activated ? 92 : 80
        height: width
        name: "⭐"
        opacity: root.activated ? 1 : 0.28

        Behavior on width { NumberAnimation { duration: Theme.press; easing.type: Easing.OutBack } }
        Behavior on opacity { NumberAnimation { duration: Theme.press } }
    }

    PointerArea {
        objectName: "rateStar" + root.starRatingInt
        anchors.fill: parent
        onTapped: root.SwitchState()
    }
}
