import QtQuick
import Lettaro
import Templates

// The tiles tab: every tile design in a grid, filtered by where it is won, with a bar to change the filter.
TilesHubView {
    id: root

    objectName: "TilesHubView"
    viewType: 7
    tileItemPrefab: Component { TilesHubGridTile {} }
    inventoryItemSpawnRoot: grid
    filterSelector: selector
    scrollRect: scroll
    emptyState: empty
    filterSettings: [
        FilterSettings { name: "All"; type: 0; localisationKey: "tiles_hub_filter_all"; icon: Theme.tileDesigns },
        FilterSettings { name: "Chapters"; type: 1; localisationKey: "tiles_hub_filter_chapter"; icon: "⭐" },
        FilterSettings { name: "Journeys"; type: 2; localisationKey: "tiles_hub_filter_journey"; icon: "🗺️" },
        FilterSettings { name: "Daily"; type: 3; localisationKey: "tiles_hub_filter_daily"; icon: "ui/calendar" }
    ]

    Flickable {
        id: scroll

        anchors.top: parent.top
        anchors.topMargin: 140
        anchors.bottom: parent.bottom
        width: parent.width
        contentWidth: width
        contentHeight: grid.height + 60
        clip: true
        boundsBehavior: Flickable.DragOverBounds

        Flow {
            id: grid

            x: 24
            y: 24
            width: parent.width - 48
            spacing: 22
        }
    }

    // Nothing listed under this filter.
    Column {
        id: empty

        anchors.centerIn: scroll
        spacing: 18
        visible: false

        Picture {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 140
            height: 140
            name: Theme.tileDesigns
        }

        TitleLabel {
            width: root.width - 2 * Theme.margin
            textKey: "tiles_empty_title"
            wrapMode: Text.WordWrap
        }
    }

    TilesHubSelector {
        id: selector

        objectName: "filterSelector"
        anchors.fill: parent
        tilesHubView: root
        selectorTitle: title
        prevFilterButton: previous
        nextFilterButton: next
        dropdownCanvasGroup: dropdown
        openDropdownBtns: [titleButton]
        closeDropdownBtns: [overlay]
        overlayGO: overlay
        dropdownOptionTemplate: Component {
            Item {
                id: option

                property int filterType

                width: 420
                height: 92

                Rectangle {
                    anchors.fill: parent
                    anchors.margins: 4
                    radius: Theme.radiusSmall
                    color: optionArea.pressed ? Theme.sunk : "transparent"
                }

                Picture {
                    objectName: "icon"
                    x: 28
                    anchors.verticalCenter: parent.verticalCenter
                    width: 52
                    height: 52
                }

                Label {
                    objectName: "label"
                    x: 100
                    anchors.verticalCenter: parent.verticalCenter
                    color: Theme.ink
                    font.pixelSize: Theme.text
                    font.bold: true
                }

                PointerArea {
                    id: optionArea

                    anchors.fill: parent
                    onTapped: selector.OptionClicked(option.filterType)
                }
            }
        }
        optionIconPath: "icon"
        optionTextPath: "label"
        dropdownOptionsRoot: optionColumn
        dropdownAnimation: dropdownAnimation

        Node {
            id: dropdownAnimation

            Clip {
                name: "DropdownShow"

                NumberAnimation { target: optionColumn; property: "yScale"; from: 0; to: 1; duration: Theme.ease; easing.type: Easing.OutBack }
            }

            Clip {
                name: "DropdownHide"

                SequentialAnimation {
                    NumberAnimation { target: optionColumn; property: "yScale"; to: 0; duration: Theme.ease; easing.type: Easing.InQuad }
                    ScriptAction { script: selector.KeyFrame("DropdownClosed") }
                }
            }
        }

        Row {
            x: 24
            y: 24
            spacing: 16

            IconButton {
                id: previous

                objectName: "previousFilter"
                width: 92
                height: 92
                icon: "◀️"
                color: Theme.violet
            }

            Button {
                id: titleButton

                objectName: "filterTitle"
                width: 702 - 2 * 108 - 24
                height: 92
                color: Theme.panel
                textColor: Theme.ink

                MultiTextTitle {
                    id: title

                    anchors.fill: parent

                    Label {
                        anchors.centerIn: parent
                        anchors.horizontalCenterOffset: -16
                        color: Theme.ink
                        font.pixelSize: Theme.textLarge
                        font.bold: true
                    }
                }

                Label {
                    anchors.right: parent.right
                    anchors.rightMargin: 28
                    anchors.verticalCenter: parent.verticalCenter
                    text: "▾"
                    color: Theme.inkSoft
                    font.pixelSize: Theme.textLarge
                }
            }

            IconButton {
                id: next

                objectName: "nextFilter"
                width: 92
                height: 92
                icon: "▶️"
                color: Theme.violet
            }
        }

        Item {
            id: overlay

            signal clicked

            objectName: "dropdownOverlay"
            anchors.fill: parent
            visible: false

            Rectangle {
                anchors.fill: parent
                color: Theme.hush
            }

            PointerArea {
                anchors.fill: parent
                onTapped: overlay.clicked()
            }
        }

        Item {
            id: dropdown

            x: (parent.width - width) / 2
            y: 128
            width: 440
            height: options.height
            visible: false
            transform: Scale { yScale: optionColumn.yScale }

            Slab {
                id: options

                width: parent.width
                height: optionColumn.height + 20
                color: Theme.panel
                radius: Theme.radius

                Column {
                    id: optionColumn

                    property real yScale: 1

                    x: 10
                    y: 10
                }
            }
        }
    }
}
