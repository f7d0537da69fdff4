import QtQuick
import Lettaro
import Templates

// The pieces of a match screen that the first tutorial game points at, each with its tag.
Item {
    id: root

    anchors.fill: parent

    Ground {
        anchors.fill: parent
    }

    Panel {
        x: 60; y: 180; width: 630; height: 520

        Area { tag: "areaScoreboardScoreAll" }

        Rectangle {
            x: 500; y: 300; width: 100; height: 80; radius: 16
            color: Theme.accent

            Area { tag: "areaScoreboardScoreSix" }
        }

        Rectangle {
            x: 500; y: 410; width: 100; height: 80; radius: 16
            color: Theme.accent

            Area { tag: "areaScoreboardScoreSeven" }
        }
    }

    Item {
        x: 0; y: 760; width: 750; height: 400

        Area { tag: "areaRackAndTray" }

        Rectangle {
            x: 125; y: 20; width: 500; height: 150; radius: 20
            color: Theme.onDarkSoft
            opacity: 0.4

            Area { tag: "areaRack" }
        }
    }

    PrimaryButton {
        objectName: "swap"
        x: 200; y: 1180; width: 350; height: 110
        text: "Swap"

        Area { tag: "areaSwapButton" }
    }

    Rectangle {
        x: 560; y: 40; width: 160; height: 70; radius: 35
        color: Theme.violet

        Area { tag: "areaMatchGems" }
    }

    Label {
        objectName: "notInTheFirstGame"
        x: 40; y: 60
        text: "Chat with friends"
        color: Theme.onDark

        TutorialConditionalObject { disableOnGameTutorial: true }
    }
}
