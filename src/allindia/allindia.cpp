// Tendrik screens.
