import ZorpKix.TestScreens

ScreenProbe {
}
