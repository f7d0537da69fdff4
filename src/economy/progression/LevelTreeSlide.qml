import QtQuick
import Lettaro

// The level tree: the chapters' pictures behind, the trunk of levels climbing from the first chapter at the
// bottom to the chapters still to come at the top, and a close button. The chapter reveal dims the screen, grows
// the chapter's picture in the middle and slides its title across.
LevelTreeSlideScript {
    id: root

    closeBtn: closeHolder
    darkOverlay: overlay
    chapterBackgroundPrefab: backgroundPrefab
    chapterBackgroundsRoot: backgrounds
    scrollRect: scroller
    chapterItemsRoot: column
    chapterTitleItemPrefab: titlePrefab
    chapterUnlockItemPrefab: unlockPrefab
    chapterComingSoonPrefab: comingSoonPrefab
    slidingTitleRect: slidingTitle
    slidingTitleText: slidingLabel
    titleExpandPointRect: expandPoint
    anchors.fill: parent

    Component { id: backgroundPrefab; ChapterBackground { height: root.height } }
    Component { id: titlePrefab; ChapterTitle {} }
    Component { id: unlockPrefab; ChapterUnlock {} }
    Component { id: comingSoonPrefab; ChapterComingSoon {} }

    PointerArea {
        anchors.fill: parent // nothing below the tree takes presses
    }

    Ground {
        anchors.fill: parent
    }

    Item {
        id: backgrounds

        anchors.fill: parent
    }

    Flickable {
        id: scroller

        objectName: "level_tree_scroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: column.height + 200
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Column {
            id: column

            x: 32
            y: 160
            width: parent.width - 64
        }
    }

    Rectangle {
        id: overlay

        anchors.fill: parent
        color: Theme.groundBottom
        opacity: 0
    }

    Item {
        id: expandPoint

        width: 0
        height: 0
        x: root.width / 2
        y: root.height * 0.42
    }

    Slab {
        id: slidingTitle

        visible: false
        width: root.width
        height: 130
        y: root.height * 0.42 + 230
        radius: 0
        color: Theme.accent

        Label {
            id: slidingLabel

            anchors.centerIn: parent
            anchors.verticalCenterOffset: -4
            color: Theme.onDark
            font.pixelSize: Theme.title
        }
    }

    Rectangle {
        width: root.width
        height: 180
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.groundTop }
            GradientStop { position: 0.72; color: Theme.groundTop }
            GradientStop { position: 1; color: "transparent" }
        }

        Label {
            anchors.centerIn: parent
            anchors.verticalCenterOffset: -14
            textKey: "level_tree_title"
            color: Theme.onDark
            font.pixelSize: Theme.title
        }
    }

    // The way back is the slides' own back button, in its corner: the tree hides the stack's and shows this one.
    Item {
        id: closeHolder

        width: 88
        height: 88
        x: Theme.margin
        y: 26

        IconButton {
            objectName: "level_tree_close"
            anchors.fill: parent
            icon: "ui/back"
            color: Theme.violet
            sound: "UIClickBackward"
            onClicked: root.CloseLevelTree()

            Area { tag: "areaLevelTreeCloseButton" }
        }
    }
}
