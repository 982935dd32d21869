pragma Singleton
import QtQuick

// The text theme: every role in the bundled Prompt typeface, sizes in pixels so that the system's text
// scaling never changes them. Roles that carry no size, weight or colour keep the defaults.
QtObject {
    readonly property string fontFamily: "Prompt"
    readonly property string iconFontFamily: "Material Icons"
    readonly property int defaultPixelSize: 14
    readonly property color defaultColor: "#1f1f1f"

    readonly property font displayLarge: Qt.font({ family: fontFamily, pixelSize: 30, weight: Font.Bold })
    readonly property color displayLargeColor: "white"
    readonly property font displayMedium: Qt.font({ family: fontFamily, pixelSize: 20, weight: Font.Normal })
    readonly property color displayMediumColor: "black"
    readonly property font displaySmall: Qt.font({ family: fontFamily, pixelSize: defaultPixelSize })
    readonly property color displaySmallColor: defaultColor
    readonly property font headlineSmall: Qt.font({ family: fontFamily, pixelSize: 15, weight: Font.Normal, underline: true })
    readonly property color headlineSmallColor: "black"
    readonly property font titleLarge: Qt.font({ family: fontFamily, pixelSize: 30, weight: Font.Bold })
    readonly property color titleLargeColor: defaultColor
    readonly property font titleMedium: Qt.font({ family: fontFamily, pixelSize: 18, weight: Font.Bold })
    readonly property color titleMediumColor: "white"
    readonly property font bodyLarge: Qt.font({ family: fontFamily, pixelSize: 18, weight: Font.Bold })
    readonly property color bodyLargeColor: "black"
    readonly property font bodyMedium: Qt.font({ family: fontFamily, pixelSize: defaultPixelSize })
    readonly property color bodyMediumColor: defaultColor
    readonly property font labelLarge: Qt.font({ family: fontFamily, pixelSize: 30, weight: Font.Bold })
    readonly property color labelLargeColor: "#ff5252"
    readonly property font labelMedium: Qt.font({ family: fontFamily, pixelSize: 18, weight: Font.Bold })
    readonly property color labelMediumColor: "black"
    readonly property font labelSmall: Qt.font({ family: fontFamily, pixelSize: 18, weight: Font.Normal })
    readonly property color labelSmallColor: "black"

    // Colours of the shell.
    readonly property color bannerColor: "#1d4e89"
    readonly property color menuCardColor: "#ffd166"
    readonly property color pageColor: "#f5f6fa"
}
