import QtQuick
import Lettaro

// The top of the tree: more chapters are on their way, and the player may ask to hear of them.
Item {
    id: root

    property QtObject slide

    width: parent ? parent.width : 686
    height: 300

    Panel {
        width: parent.width - 80
        height: 250
        anchors.horizontalCenter: parent.horizontalCenter
        y: 20

        Column {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -4
            spacing: 16

            Label {
                anchors.horizontalCenter: parent.horizontalCenter
                textKey: "level_tree_coming_soon"
                font.pixelSize: Theme.textLarge
            }

            AccentButton {
                objectName: "level_tree_more_chapters"
                anchors.horizontalCenter: parent.horizontalCenter
                width: 380
                height: 96
                fontSize: Theme.text
                textKey: "level_tree_notify_me"
                onClicked: if (root.slide) root.slide.ScheduleMoreChaptersNotification()
            }
        }
    }
}
