// The card builder.
