import QtQuick
import Lettaro
import Templates

// The home header of the layout in use: the player's picture, name and level, the wallets and the settings.
HeaderContainerScript {
    id: root

    readonly property alias profile: profile

    signal settingsClicked

    height: 188
    shardParticles: sparkle

    ProfileViewBlast {
        id: profile

        objectName: "profileHeader"
        z: 2
        x: Theme.margin
        y: 40
        width: 316
        height: 120
        myAvatar: avatar
        playerNameText: name

        OwnAvatar {
            id: avatar

            width: 120
            height: 120
        }

        Label {
            id: name

            anchors.left: avatar.right
            anchors.leftMargin: 20
            anchors.right: parent.right
            y: 18
            color: Theme.onDark
            font.pixelSize: Theme.textLarge
        }

        Label {
            anchors.left: name.left
            anchors.top: name.bottom
            anchors.topMargin: 4
            textKey: "header_level"
            args: [root.level]
            color: Theme.onDarkSoft
            font.pixelSize: Theme.textSmall
        }

        ProfileMenu {
            anchors.fill: avatar
        }
    }

    Row {
        anchors.right: settings.left
        anchors.rightMargin: 14
        anchors.verticalCenter: profile.verticalCenter
        spacing: 12

        Chip {
            objectName: "tickets"
            icon: "🎟️"
            text: root.tickets
            width: 124
        }

        Chip {
            objectName: "gems"
            icon: "💎"
            text: root.gems
            width: 140
        }
    }

    IconButton {
        id: settings

        objectName: "settings"
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        anchors.verticalCenter: profile.verticalCenter
        width: 76
        height: 84
        icon: "⚙️"
        color: Theme.violet
        onClicked: root.settingsClicked()
    }

    // A burst of card sparks over the header after cards were won.
    Item {
        id: sparkle

        property bool running: false

        anchors.centerIn: profile
        width: 200
        height: 200
        visible: running

        Repeater {
            model: 8

            Rectangle {
                required property int index

                x: sparkle.width / 2 + Math.cos(index * Math.PI / 4) * burst.radius - 8
                y: sparkle.height / 2 + Math.sin(index * Math.PI / 4) * burst.radius - 8
                width: 16
                height: 16
                radius: 4
                rotation: 45
                color: index % 2 ? Theme.gold : Theme.tile
                opacity: 1 - burst.radius / 100
            }
        }

        QtObject {
            id: burst

            property real radius: 0
        }

        SequentialAnimation {
            running: sparkle.running

            NumberAnimation { target: burst; property: "radius"; from: 10; to: 100; duration: 900; easing.type: Easing.OutCubic }
            ScriptAction { script: sparkle.running = false }
        }
    }
}
