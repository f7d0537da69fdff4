import QtQuick
import Lettaro
import Templates

// The classic layout's header: the player's name and picture, with the statistics and the collections.
Item {
    id: root

    height: 188

    HeaderCanvasScript {
        anchors.fill: parent
        usernameTxt: name

        ProfileView {
            anchors.fill: parent
            myAvatar: avatar
            playerNameText: name
            statsButton: stats
            collectionsButton: collections

            OwnAvatar {
                id: avatar

                x: Theme.margin
                y: 40
                width: 120
                height: 120
            }

            Label {
                id: name

                anchors.left: avatar.right
                anchors.leftMargin: 20
                anchors.verticalCenter: avatar.verticalCenter
                width: 240
                color: Theme.onDark
                font.pixelSize: Theme.textLarge
            }

            Row {
                anchors.right: parent.right
                anchors.rightMargin: Theme.margin
                anchors.verticalCenter: avatar.verticalCenter
                spacing: 12

                IconButton {
                    id: stats

                    objectName: "stats"
                    icon: "📊"

                    Area { tag: "areaStatsButton" }
                }

                IconButton {
                    id: collections

                    objectName: "collections"
                    icon: Theme.tileDesigns
                    color: Theme.accent
                }
            }
        }
    }
}
