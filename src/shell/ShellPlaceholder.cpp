// placeholder so the shell library has a source until its first window lands
