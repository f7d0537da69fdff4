import QtQuick
import QtQuick.Layouts
import Lettaro
import Templates

// The home scene: the header, the tab views between it and the tab bar, and the slides over all of them. Popups,
// blockers and guidance have layers of their own above the scene.
HomeMainCanvas {
    id: canvas

    anchors.fill: parent
    topBar: classicTop
    topBarBlast: blastTop
    tabsBar: classicTabs
    tabsBarBlast: blastTabs
    profileView: blastTop.profile

    Ground {
        anchors.fill: parent
    }

    // Soft rings of light on the ground, as on the start screen.
    Rectangle {
        x: -220
        y: -160
        width: 620
        height: width
        radius: width / 2
        color: Qt.rgba(1, 1, 1, 0.05)
    }

    Rectangle {
        x: canvas.width - 260
        y: canvas.height * 0.52
        width: 520
        height: width
        radius: width / 2
        color: Qt.rgba(1, 1, 1, 0.04)
    }

    // A sideways swipe across the views moves to the next or the previous tab; what the press began on keeps taps,
    // upright scrolls and its own sideways drags.
    PointerArea {
        id: swipe

        objectName: "tabSwipe"
        anchors.top: blastTop.bottom
        anchors.bottom: blastTabs.top
        anchors.left: parent.left
        anchors.right: parent.right
        takesSidewaysDrags: true

        ViewContainerScript {
            id: container

            objectName: "views"
            anchors.fill: parent
            clip: true
            screenTransitionSpeed: 3.5
            // In the order the views slide: one earlier in the list comes in from the left.
            viewSources: [
                ViewSource { viewType: 5; source: Component { ShopTabPage {} } },
                ViewSource { viewType: 7; source: Component { TilesHubTabPage {} } },
                ViewSource {
                    viewType: 3
                    source: Component { HomePageBlast {} }
                    classicSource: Component { HomePage {} }
                },
                ViewSource { viewType: 1; source: Component { EventsTabPage {} } },
                ViewSource { viewType: 6; source: Component { RewardsTabPage {} } },
                ViewSource { viewType: 4; source: Component { FriendsTabPage {} } }
            ]
        }
    }

    TabSwipeController {
        area: swipe
    }

    HomeHeader {
        id: blastTop

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
    }

    ClassicHomeHeader {
        id: classicTop

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        visible: false
    }

    HomeTabBar {
        id: blastTabs

        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
    }

    // The classic layout's bar has no tiles hub; it is shown only when the newer layout is off.
    HomeTabBar {
        id: classicTabs

        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        visible: false
        classic: true
    }

    Item {
        id: slideParent

        anchors.fill: parent
    }

    SlidesScript {
        objectName: "slides"
        screenParent: slideParent
        backButton: back
    }

    SlideBack {
        id: back
    }

    // The chapter pictures behind the level tree, blurred once a run, small since they are shown soft; kept by
    // chapter index as "ChapterBG_" and the index, in the order of the chapter table.
    SpriteBlurrer {
        spritesCache: [
            SpriteBlurSettings { key: "ChapterBG_0"; sprite: "🌱"; spriteSize: Qt.size(188, 334); downsample: 1; blurSize: 1.5; blurIterations: 2 },
            SpriteBlurSettings { key: "ChapterBG_1"; sprite: "🌄"; spriteSize: Qt.size(188, 334); downsample: 1; blurSize: 1.5; blurIterations: 2 },
            SpriteBlurSettings { key: "ChapterBG_2"; sprite: "🏰"; spriteSize: Qt.size(188, 334); downsample: 1; blurSize: 1.5; blurIterations: 2 },
            SpriteBlurSettings { key: "ChapterBG_3"; sprite: "🧗"; spriteSize: Qt.size(188, 334); downsample: 1; blurSize: 1.5; blurIterations: 2 },
            SpriteBlurSettings { key: "ChapterBG_4"; sprite: "🌃"; spriteSize: Qt.size(188, 334); downsample: 1; blurSize: 1.5; blurIterations: 2 },
            SpriteBlurSettings { key: "ChapterBG_5"; sprite: "🚀"; spriteSize: Qt.size(188, 334); downsample: 1; blurSize: 1.5; blurIterations: 2 }
        ]
    }

    CrossPromoManager {}

    HomeSceneController {
        id: controller

        myProfile: blastTop.profile
    }
}
