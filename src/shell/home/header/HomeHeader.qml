import QtQuick
import Lettaro
import Templates

// The home header of the layout in use: the player's picture, name and level, the wallets and the settings.
HeaderContainerScript {
    id: root

    readonly property alias profile: profile

    height: 188
    shardParticles: sparkle
    rewardTile: tile

    ProfileViewBlast {
        id: profile

        objectName: "profileHeader"
        z: 2
        x: Theme.margin
        y: 40
        width: avatar.width
        height: avatar.height
        myAvatar: avatar
        playerNameText: name
        rewardTileItem: tile

        OwnAvatar {
            id: avatar

            width: 120
            height: 120

            Area { tag: "areaHomeProfile" }
        }

        ProfileMenu {
            anchors.fill: avatar
        }

        // The player's tile design, at the corner of the picture.
        EquippedTile {
            id: tile

            x: avatar.width - width * 0.8
            y: avatar.height - height * 0.85
            width: 44
            height: 48
            spins: false
        }
    }

    Label {
        id: name

        x: profile.x + profile.width + 24
        y: 36
        width: settings.x - x - 20
        color: Theme.onDark
        font.pixelSize: Theme.textLarge
    }

    Row {
        x: name.x
        y: 96
        spacing: 6

        CurrencyCounter {
            objectName: "tickets"
            currencyType: 1
            showShopButton: false
            width: 128
            height: 58
        }

        CurrencyCounter {
            objectName: "gems"
            currencyType: 10
            shopButtonName: "gemsShop"
            width: 184
            height: 58
        }

        CurrencyCounter {
            objectName: "dust"
            currencyType: 30
            showShopButton: false
            width: 128
            height: 58

            Area { tag: "areaHomeDust" }
        }
    }

    IconButton {
        id: settings

        objectName: "settings"
        anchors.right: parent.right
        anchors.rightMargin: Theme.margin
        anchors.verticalCenter: profile.verticalCenter
        width: 80
        height: 88
        icon: "⚙️"
        color: Theme.violet
        onClicked: opensSettings.Click()

        SettingsButton {
            id: opensSettings
        }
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
