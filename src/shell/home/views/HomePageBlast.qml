import QtQuick
import Lettaro
import Templates

// The home page: the name in tiles, the chapter the player is in, the live event, the daily challenge and the
// tiles, and the big play button.
HomeViewBlast {
    id: root

    viewType: 3
    startNewGameButton: play
    chapterText: chapterName
    chapterBackground: chapterPicture
    progressionTreeBtn: chapter
    eventButton: eventCard
    dcButton: daily
    claimEventRewardsButton: claim
    homeLevelLocks: [dailyLock, eventLock]

    Column {
        id: column

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        // A taller window first grows the tiles, then the gaps, so that the page reaches down to the play button.
        readonly property real parts: logo.height + chapter.height + tiles.height + carouselHolder.height
        readonly property int gaps: carouselHolder.visible ? 4 : 3

        y: Math.max(12, (play.y - implicitHeight) / 2 - 10)
        spacing: Math.max(28, Math.min(72, (play.y - 24 - parts) / gaps))

        Row {
            id: logo

            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 8

            Repeater {
                model: ["L", "E", "T", "T", "A", "R", "O"]

                LetterTile {
                    required property string modelData
                    required property int index

                    letter: modelData
                    showValue: false
                    width: 72
                    height: 78
                    rotation: [-4, 3, -2, 4, -3, 2, -4][index]
                }
            }
        }

        // The chapter the player is in, over the experience bar, which opens the level tree.
        Button {
            id: chapter

            objectName: "chapter"
            width: parent.width
            height: 194
            color: "#4A36B8"
            sound: "ButtonClick"

            Label {
                id: chapterName

                x: 32
                y: 14
                width: parent.width - 120
                color: Theme.onDark
                font.pixelSize: Theme.text
            }

            Picture {
                id: chapterPicture

                anchors.right: parent.right
                anchors.rightMargin: 32
                y: 6
                width: 52
                height: 52
            }

            XpBar {
                x: 12
                y: 60
                width: parent.width - 24
                height: 124
            }
        }

        // The banners named by the served "CarouselBannerOrder", in its order; without any it stays out of the way.
        Item {
            id: carouselHolder

            width: parent.width
            height: carousel.holdsBanners ? 200 : 0
            visible: carousel.holdsBanners

            BannerCarousel {
                id: carousel

                property bool holdsBanners: false

                objectName: "bannerCarousel"
                anchors.fill: parent
                clip: false
                autoScroll: true
            }

            Item {
                id: carouselLoading

                anchors.fill: parent
            }
        }

        // The tiles that show share the row's width between them.
        Row {
            id: tiles

            readonly property int shown: (daily.visible ? 1 : 0) + (eventCard.visible ? 1 : 0) + (tilesButton.visible ? 1 : 0)

            objectName: "homeTiles"
            width: parent.width
            spacing: 12

            DailyChallengeHomeButton {
                id: daily

                height: Math.min(300, 200 + Math.max(0, (root.height - 980) * 0.3))
                width: (parent.width - (Math.max(1, tiles.shown) - 1) * parent.spacing) / Math.max(1, tiles.shown)

                LevelLock {
                    id: dailyLock

                    useDailyChallengeUnlockLevel: true
                    lockedButton: daily.button
                }
            }

            HomeEventButton {
                id: eventCard

                objectName: "eventButton"
                visible: false
                width: daily.width
                height: daily.height

                LevelLock {
                    id: eventLock

                    useEventsUnlockLevel: true
                    lockedButton: eventCard.face
                }
            }

            HomeFeatureButton {
                id: tilesButton

                objectName: "tiles"
                height: daily.height
                width: daily.width
                color: Theme.accent
                picture: Theme.tileDesigns
                labelKey: "home_tiles"
                onClicked: root.Button_CollectionsClicked()

                Area { tag: "areaCollectionsButton" }
            }
        }
    }

    // Collects the prizes of finished leaderboards, beside the play button while there are any.
    HomeEventRewardsButton {
        id: claim

        visible: false
        anchors.left: play.right
        anchors.leftMargin: 14
        anchors.verticalCenter: play.verticalCenter
        width: 118
        height: 118
    }

    // Fills the carousel; it stays active while the carousel waits for its first banner.
    HomePageEventView {
        scrollSnapNew: carousel
        loadingCoverObj: carouselLoading
    }

    PrimaryButton {
        id: play

        objectName: "play"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Math.max(36, Math.min(56, (root.height - 960) / 6))
        width: 450
        height: 150
        radius: 60
        textKey: "home_play"
        fontSize: Theme.huge * 0.8

        // Faded while home is not yet taking taps.
        Behavior on opacity {
            NumberAnimation { duration: Theme.ease }
        }

        Area { tag: "areaHomeStartButton" }

        PlayButtonAnimController {
            anim: wiggle
        }

        // Random matches rest while the player has resigned too often; a tap says for how long.
        RandomMatchmakerHandler {
            id: matchmaker

            disabledCover: playCover
        }

        Button {
            id: playCover

            objectName: "playCover"
            anchors.fill: parent
            visible: false
            radius: play.radius
            color: Theme.inkSoft
            textKey: "random_match_resting"
            fontSize: Theme.text
            onClicked: matchmaker.ShowSuspensionTimeRemainingPopup()
        }

        Node {
            id: wiggle

            Clip {
                name: "Attention"

                SequentialAnimation {
                    NumberAnimation { target: play; property: "rotation"; to: -3; duration: 90 }
                    NumberAnimation { target: play; property: "rotation"; to: 3; duration: 120 }
                    NumberAnimation { target: play; property: "rotation"; to: -2; duration: 110 }
                    NumberAnimation { target: play; property: "rotation"; to: 0; duration: 100 }
                    NumberAnimation { target: play; property: "scale"; to: 1.06; duration: 140; easing.type: Easing.OutQuad }
                    NumberAnimation { target: play; property: "scale"; to: 1; duration: 180; easing.type: Easing.OutBack }
                }
            }
        }
    }

}
