import QtQuick
import Lettaro
import Templates

// A tile of the hub's inventory: the design, its name and rarity; a lock when not owned, a tick when in use.
InventoryTileItem {
    id: root

    width: 214
    height: 262
    nameText: name
    rarityImage: rarity
    lockedState: locked
    selectedState: selected
    tileItem: preview

    Slab {
        anchors.fill: parent
        color: selected.visible ? "#FFF4D6" : Theme.panel
        lipColor: selected.visible ? Theme.gold : Theme.panelLip
        radius: Theme.radius
    }

    EquippedTile {
        id: preview

        x: (parent.width - width) / 2
        y: 24
        width: 132
        height: 132
        spins: false
    }

    Picture {
        id: rarity

        x: 14
        y: 14
        width: 34
        height: 34
    }

    Label {
        id: name

        x: 8
        y: 180
        width: parent.width - 16
        horizontalAlignment: Text.AlignHCenter
        color: Theme.ink
        font.pixelSize: 25
        font.bold: true
        elide: Text.ElideRight
    }

    Rectangle {
        id: locked

        x: preview.x - 8
        y: preview.y - 8
        width: preview.width + 16
        height: preview.height + 16
        radius: Theme.radius
        color: Qt.rgba(0.17, 0.13, 0.44, 0.55)

        Picture {
            anchors.centerIn: parent
            width: 60
            height: 60
            name: "🔒"
        }
    }

    Picture {
        id: selected

        objectName: "selected"
        x: parent.width - width - 10
        y: 10
        width: 46
        height: 46
        name: "✅"
    }

    PointerArea {
        anchors.fill: parent
        onTapped: root.Button_SelectTile()
    }
}
