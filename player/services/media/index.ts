export { createMediaSources, mediaSources, playsOwnAddresses, type MediaSources } from './mediaSources';
export { useMediaAddress } from './useMediaAddress';
export { prepareFilm, type PreparedFilm } from './preparedFilm';
